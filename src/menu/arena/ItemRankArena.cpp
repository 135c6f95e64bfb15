#include "menu/arena/ItemRankArena.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/platform/NumberText.h"
#include "framework/events/EventDispatcher.h"
#include "menu/arena/ArenaSeason.h"
#include "menu/profile/AvatarSource.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(ItemRankArena);

void ItemRankArena::OnCreate() {
    EventDispatcher::AddEvent(EventID::OnChangedName, this, &ItemRankArena::CheckPlayer);
}

void ItemRankArena::SetData(const BotData& bot) {
    ShowPlace(bot.indexRank);
    ShowRival(bot);
    CheckPlayer();
}

void ItemRankArena::ShowPlace(int place) {
    indexRank = place;
    txtIndexRank.SetText(ToText(place));
    for (int medal = 1; Node * icon : iconRanks) icon->SetActive(medal++ == place);

    objUpRank.SetActive(place == ArenaSeason::kLastPromotedPlace + 1);
    objDownRank.SetActive(place == ArenaSeason::kFirstDemotedPlace);
    Sibling<Widget>().SetHeight(objUpRank.IsActive() || objDownRank.IsActive() ? sizeUpRank : sizeDefault);
}

void ItemRankArena::ShowRival(const BotData& bot) {
    // By name, so that a rival keeps one face.
    const std::vector<DataAvatar>& avatars = AvatarSource::Shared().dataAvatars;
    iconAvatar.SetPicture(avatars[static_cast<std::size_t>(bot.nameType) % avatars.size()].sprite);
    txtName.SetPlainText(EnumName(bot.nameType));
    txtWave.SetText(ToText(bot.wave));
}

void ItemRankArena::CheckPlayer() {
    userBlur.SetActive(indexRank == ArenaSeason::Place());
    if (!userBlur.IsActive()) return;
    iconAvatar.SetPicture(AvatarSource::Shared().Chosen().sprite);
    txtName.SetPlainText(GameDatas::user_name());
    txtWave.SetText(ToText(GameDatas::GetHighestWaveInRank(ArenaSeason::Rank())));
}

}  // namespace redoubt
