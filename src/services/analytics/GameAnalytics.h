/*
 * Gives the game static calls for logging its events. The two upgrade calls are templates that
 * turn a stat into its name and hand it to LogUpgrade, which writes the event.
 */
#pragma once

#include <string_view>

#include "engine/core/Enum.h"
#include "engine/time/TimeSpan.h"

namespace redoubt {

/// The game's analytics events, one method each.
class GameAnalytics {
public:
    static void LogEventPlay(int world, int wave);
    static void LogEventEndPlay(int world, int wave) { LogEventPlay(world, wave); }
    static void LogEvent_LoseGameWorld_x(int world, int waveLost);
    static void LogEvent_TimePlay(int seconds);
    static void LogEvent_PlayTutorial(int step);

    static void LogTotalUserPlayArena(int total);
    static void LogTotalUserRePlayArena(int total);
    static void LogTotalUpRankArena(int total);

    static void LogEventLongToUnlockNewWorld(TimeSpan elapsed, int world);
    static void LogEventLongToUnlockUltimateWeapon(TimeSpan elapsed, std::string_view weapon);

    static void LogEventCLaimOfflineReward(bool isDoubled);
    static void LogEvent_EarnGold(std::string_view source, float amount);
    static void LogEvent_rewardAds(std::string_view placement);
    // Takes a stat of any enum that meets NamedEnum. Only its name is logged, so equal names from
    // two enums give the same upgrade_id.
    static void LogEvent_UpgraderByGold(NamedEnum auto stat) {
        LogUpgrade("upgrade_by_gold", EnumName(stat));
    }
    static void LogEvent_UpgradeByCoin(NamedEnum auto stat) { LogUpgrade("upgrade_by_coin", EnumName(stat)); }

private:
    // Takes the stat as text, so that its body can stay in the source file while its callers are
    // templates.
    static void LogUpgrade(std::string_view event, std::string stat);
};

}  // namespace redoubt
