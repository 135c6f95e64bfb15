#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "state/GameDatas.h"
#include "state/ids/WorldType.h"

namespace redoubt {

class Table;

/// One day of the gift calendar.
struct DailyData {
    int goldRewrad = 0;
    std::string icon;
};

/// What one chest on the track of gift points holds.
struct AccumulateData {
    int gold = 0;
    int gem = 0;
    int powerstone = 0;
};

/// The daily gift's rewards, from "data/daily_gift.json". All of them grow with the highest world.
class DailyRewardSO {
public:
    static constexpr int kDays = GameDatas::kGiftDays;

    static const DailyRewardSO& Shared();
    static constexpr std::string_view kTable = "data/daily_gift.json";

    explicit DailyRewardSO(const Table& table);

    float GetGoldBonusWorld(WorldType world) const { return goldBonusWorld.at(world); }
    /// The amount times the factor of the player's highest world, cut to a whole number.
    int BonusGoldByWorld(int amount) const;

    std::vector<DailyData> dailyDatas;
    /// By the points that each one needs.
    std::map<int, AccumulateData> accumulateDatas;
    std::map<WorldType, float> goldBonusWorld;
};

}  // namespace redoubt
