/*
 * Brings a game into battle: the constructor waits out loading, then Start stores world and wave
 * before PlayGame resumes.
 */
#include "BenchBattle.h"
#include "battle/enemies/EnemyCrowd.h"
#include "playtest/Saves.h"
#include "rules/GameManager.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr double kLoadSeconds = 5;

}  // namespace

BenchBattle::BenchBattle() {
    Saves::SkipTutorial();
    game.Wait(kLoadSeconds);
}

void BenchBattle::Start(int wave, int world) {
    GameDatas::CurrentWorld.Set(world);
    GameDatas::SetWaveInResume(world, wave);
    GameActor::Gm().PlayGame(true);
    // The crowd may not exist yet, hence the null check first.
    game.WaitUntil([] { return EnemyCrowd::instance() && !EnemyCrowd::instance()->Enemies().empty(); },
                   kLoadSeconds);
}

}  // namespace redoubt
