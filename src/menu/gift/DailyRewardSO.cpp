/*
 * Loads the daily gift's days, chests and world factors, checks them, and scales amounts by the
 * player's highest world.
 */
#include "menu/gift/DailyRewardSO.h"

#include "engine/core/AppState.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_TABLE(DailyRewardSO::kTable, DailyRewardSO);

const DailyRewardSO& DailyRewardSO::Shared() {
    return TableReaders::Records<DailyRewardSO>(kTable);
}

DailyRewardSO::DailyRewardSO(const Table& table) {
    dailyDatas = table["dailyDatas"].Map([](const Table& day) {
        return DailyData{day["goldRewrad"].IntAtLeast(0), day["icon"].PictureName()};
    });
    table["dailyDatas"].Require(dailyDatas.size() == kDays, "needs seven days");

    for (const Table& chest : table["accumulateDatas"].Items()) {
        const int mark = chest["mark"].Int();
        // Marks run from 1 to kLongestGiftStreak. Without the contains test, a second chest with
        // the same mark would silently replace the first.
        chest.Require(mark > 0 && mark <= kLongestGiftStreak && !accumulateDatas.contains(mark),
                      "needs a mark of its own on the track");
        accumulateDatas[mark] = {chest["gold"].IntAtLeast(0), chest["gem"].IntAtLeast(0),
                                 chest["powerstone"].IntAtLeast(0)};
    }
    // Every world gets a factor here, since GetGoldBonusWorld uses at(), which throws on a missing
    // key.
    table["goldBonusWorld"].RequireKeysAre<WorldType>();
    for (const WorldType world : EnumValues<WorldType>()) {
        goldBonusWorld[world] = table["goldBonusWorld"][EnumName(world)].FloatAtLeast(0);
    }
}

int DailyRewardSO::BonusGoldByWorld(int amount) const {
    const float factor = GetGoldBonusWorld(static_cast<WorldType>(GameDatas::GetHighestWorld()));
    // With a factor of 1.5, an amount of 5 gives 7.5 and so 7.
    return ToInt(factor * static_cast<float>(amount));
}

}  // namespace redoubt
