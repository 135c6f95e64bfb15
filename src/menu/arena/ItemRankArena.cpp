/*
 * Fills one ladder row from a rival's record, then puts the player's own picture, name and wave
 * over it if the row's place is the player's. The stored place links the steps: SetData writes it
 * first, and the check that follows, like the one run on a name change, compares it with the
 * current season place.
 */
#include "menu/arena/ItemRankArena.h"

#include "engine/core/Random.h"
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
    // Places count from 1 and icons from 0, so place 1 lights icon 0. A place beyond the icons
    // lights none.
    for (int i = 0; i < std::ssize(iconRanks); ++i) iconRanks[i]->SetActive(i + 1 == place);

    objUpRank.SetActive(place == ArenaSeason::kLastPromotedPlace + 1);
    objDownRank.SetActive(place == ArenaSeason::kFirstDemotedPlace);
    Sibling<Widget>().SetHeight(objUpRank.IsActive() || objDownRank.IsActive() ? sizeUpRank : sizeDefault);
}

void ItemRankArena::ShowRival(const BotData& bot) {
    const std::vector<DataAvatar>& iconAvatars = AvatarSource::Shared().dataAvatars;
    iconAvatar.SetPicture(iconAvatars[Random::Looks().Range(0, static_cast<int>(iconAvatars.size()))].sprite);
    txtName.SetPlainText(EnumName(bot.nameType));
    txtWave.SetText(ToText(bot.wave));
}

// Has to run after ShowRival, because it overwrites what that wrote. On other rows it only clears
// the highlight.
void ItemRankArena::CheckPlayer() {
    const bool isRankPlayer = indexRank == ArenaSeason::Place();
    userBlur.SetActive(isRankPlayer);
    if (!isRankPlayer) return;
    iconAvatar.SetPicture(AvatarSource::Shared().Chosen().sprite);
    txtName.SetPlainText(GameDatas::user_name());
    txtWave.SetText(ToText(GameDatas::GetHighestWaveInRank(ArenaSeason::Rank())));
}

}  // namespace redoubt
