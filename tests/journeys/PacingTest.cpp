#include <optional>

#include "playtest/Player.h"
#include "soak/FullDisk.h"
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

TEST_F(PacingJourney, EachSpellOfASaveThatCantBeWrittenIsAFault) {
    Player player(game);
    // The disk is full twice, for a few seconds each, and the game saves in between.
    const auto playerFrame = game.onFrame;
    std::optional<FullDisk> full;
    int frame = 0;
    game.onFrame = [&] {
        ++frame;
        if (frame == 600 || frame == 1800) full.emplace();
        if (frame == 1200 || frame == 2400) full.reset();
        playerFrame();
    };
    player.PlayDays(1, 1);
    EXPECT_EQ(player.Seen().failures, 2);
}

}  // namespace
}  // namespace redoubt
