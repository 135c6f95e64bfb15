/*
 * Plays a battle through the game's own buttons and looks at it after every two seconds of
 * waiting. The upgraded save and the world are put in place first. Each look then sees to the
 * speed, turns down a revive, and checks for the end before it notes the wave. A start that fails
 * throws, whereas a fall is a result.
 */
#include "playtest/Strongest.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "battle/flow/GamePlayManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "framework/time/TimeGame.h"
#include "menu/milestones/SO_MileStoneManager.h"
#include "playtest/GameDriver.h"
#include "playtest/Navigation.h"
#include "playtest/Saves.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

/// Long enough for waves far past any milestone; a tower that stands this long is not going to fall.
constexpr double kLongestBattle = 4 * 3600;
constexpr double kGlance = 2;

bool Shows(GameDriver& game, std::string_view pattern) {
    return !game.Widgets(pattern).empty();
}

// Zero while no battle exists, which can't raise the highest wave.
int Wave() {
    const GamePlayManager* battle = GamePlayManager::instance();
    return battle ? battle->wavePlaying : 0;
}

}  // namespace

StrongestRun FightFullyUpgraded(GameDriver& game, int world, bool untilItFalls, bool verbose) {
    Saves::MakeRich(game, 1);
    StrongestRun run;
    run.unlockWave = SO_MileStoneManager::Shared().milestones.at(world).milestonesReward.back().wave;
    GameDatas::CurrentWorld.Set(world);
    GameDatas::TimeGamePlaySpeed.Set(GameDatas::timeGameMax());
    if (!GoHome(game)) throw std::runtime_error("the home screen never came");
    GameDatas::CurrentWorld.Set(world);
    game.Tap("BtnPlayGame");
    if (!game.WaitUntil([] { return Scenes::ActiveName() == "GamePlay"; }, 10))
        throw std::runtime_error("the battle never began");

    for (double seconds = 0; seconds < kLongestBattle; seconds += kGlance) {
        if (TimeGame::TimeGameplay() < GameDatas::timeGameMax()) game.Tap("BtnSpeed");
        if (Shows(game, "PopupRevive")) game.Tap("PopupRevive/OnClickClose");
        if (Shows(game, "PopupEndGame")) {
            // Leaves before the highest wave is noted, so that stays as the look before left it.
            run.fallenAt = Wave();
            break;
        }
        run.highestWave = std::max(run.highestWave, Wave());
        // With an unlock wave of 100, the run stops at the first look that shows 101 or more.
        if (!untilItFalls && run.highestWave > run.unlockWave) break;
        game.Wait(kGlance);
        run.minutes = (seconds + kGlance) / 60;
        // Looks come at 0, 2, 4 and so on, so the remainder is below 2 once a minute: at 0, 60,
        // 120.
        if (verbose && std::fmod(seconds, 60) < kGlance)
            std::cerr << fmt::format("world {}, {:.0f} min: wave {}\n", world + 1, run.minutes, Wave());
    }
    return run;
}

}  // namespace redoubt
