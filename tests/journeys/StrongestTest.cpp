#include "playtest/Strongest.h"
#include "support/GameTest.h"

namespace redoubt {
namespace {

/// `pacing --strongest` plays on until the tower falls, which takes far longer; here it is enough that the
/// tower gets past the wave.
class StrongestJourney : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(StrongestJourney, AFullyUpgradedTowerPassesTheWaveThatOpensTheNextWorld) {
    const StrongestRun run = FightFullyUpgraded(game, GetParam(), /*untilItFalls=*/false);
    EXPECT_GT(run.highestWave, run.unlockWave);
    EXPECT_EQ(run.fallenAt, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(FirstWorlds, StrongestJourney, testing::Range(0, kProvenWorlds),
                         [](const testing::TestParamInfo<int>& world) {
                             return "World" + std::to_string(world.param + 1);
                         });

}  // namespace
}  // namespace redoubt
