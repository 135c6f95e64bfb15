#include "playtest/Player.h"
#include "support/GameTest.h"

namespace redoubt {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr double kDayMinutes = 45;

/// The first day of a newcomer as the tables pace it, played by the same player as `pacing`.
class PacingJourney : public GameTest {};

TEST_F(PacingJourney, TheFirstDayEndsAShortFirstBattleOpensTheCardsAndTheLabAndBringsAWeapon) {
    Player player(game);
    player.PlayDays(1, kDayMinutes);
    const Moments& seen = player.Seen();

    EXPECT_THAT(seen.firstBattleWave, AllOf(Ge(5), Le(12)));
    EXPECT_THAT(seen.firstBattleSeconds / 60, AllOf(Ge(2), Le(7)));
    ASSERT_TRUE(seen.cardsSeconds && seen.labSeconds);
    EXPECT_LT(*seen.cardsSeconds, *seen.labSeconds);
    EXPECT_LE(*seen.labSeconds / 60, kDayMinutes);
    EXPECT_EQ(seen.weaponDay, 1);
    EXPECT_EQ(seen.newBestByDay, std::vector<bool>{true});
    EXPECT_EQ(seen.failures, 0);
}

}  // namespace
}  // namespace redoubt
