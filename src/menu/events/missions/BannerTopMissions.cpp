/*
 * Fills the badge bar from two sources: ShowRelics sets up the rewards from the cycle's draw, and
 * OnBadgesChanged applies the badge count, at each change and after each setup.
 */
#include "menu/events/missions/BannerTopMissions.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "menu/events/EventRelics.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(BannerTopMissions);

void BannerTopMissions::ShowRelics() {
    // The draw has no gaps, so a missing first relic means that there are none at all.
    node.SetActive(DrawnRelic(0).has_value());
    for (std::size_t i = 0; i < relicRewardElements.size(); ++i) {
        const std::optional<RelicData> relic = DrawnRelic(i);
        relicRewardElements[i]->node.SetActive(relic.has_value());
        if (relic) relicRewardElements[i]->Setup(*relic);
    }
    // Elements that were just set up must be told the current badges, as no event may follow.
    OnBadgesChanged();
}

void BannerTopMissions::OnCreate() {
    EventDispatcher::AddEvent(EventID::OnBadgesChanged, this, &BannerTopMissions::OnBadgesChanged);
}

void BannerTopMissions::OnBadgesChanged() {
    const float badges = GameDatas::Badges();
    progress.SetValue(badges, maxBadges);
    txtBadges.SetText(Extensions::FormatNumber(badges));
    for (RelicRewardElement* element : relicRewardElements) element->Reach(badges);
}

}  // namespace redoubt
