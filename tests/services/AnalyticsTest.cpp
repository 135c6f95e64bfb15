/*
 * Checks that analytics events are appended to a log file as one JSON object a line, in the order
 * of the calls, with the time taken from the simulated clock.
 */
#include <gmock/gmock.h>

#include "engine/core/AppState.h"
#include "engine/storage/DataFiles.h"
#include "engine/time/Clock.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/GameAnalytics.h"
#include "state/ids/UpgraderID.h"

namespace redoubt {
namespace {

TEST(Analytics, WritesALineAnEventWithEachValueInItsKind) {
    const AppScope scope;
    Clock::Simulate(DateTime(2027, 3, 1, 10));
    GameAnalytics::LogEventPlay(3, 12);
    GameAnalytics::LogEventLongToUnlockNewWorld(TimeSpan::FromHours(36), 2);
    GameAnalytics::LogEvent_UpgraderByGold(UpgraderID::attack_damage);

    const auto line = [](std::string rest) {
        return R"({"time":"2027-03-01T10:00:00Z","event":)" + rest + "}\n";
    };
    // The world of a play event goes into its name and the wave is written as text. The elapsed 36
    // hours appear as 1.5 days and 36.0 hours, both fractional numbers, while the world stays an
    // integer.
    EXPECT_EQ(DataFiles::Read(AnalyticsLog::kFile),
              line(R"("play_world_3","parameters":{"wave":"12"})") +
                  line(R"("time_unlock_new_world","parameters":)"
                       R"({"time_elapsed_days":1.5,"time_elapsed_hours":36.0,"world":2})") +
                  line(R"("upgrade_by_gold","parameters":{"upgrade_id":"attack_damage"})"));
}

}  // namespace
}  // namespace redoubt
