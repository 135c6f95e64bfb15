#include "BenchBattle.h"
#include "battle/enemies/EnemyCrowd.h"
#include "rules/GameManager.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr double kLoadSeconds = 5;

}  // namespace

BenchBattle::BenchBattle() {
    GameDatas::DefaultFirstInGame();
    for (const auto* done : {&GameDatas::IsFirstInGame, &GameDatas::IsResetData, &GameDatas::IsTut_0_Upgrade,
                             &GameDatas::isTutBuildPhase2})
        done->Set(true);
    for (const auto* due :
         {&GameDatas::IsFirstTimeGoHome, &GameDatas::IsTut_Play, &GameDatas::IsTut_PlayDemo})
        due->Set(false);
    game.Wait(kLoadSeconds);
}

void BenchBattle::Start(int wave) {
    GameDatas::SetWaveInResume(0, wave);
    GameActor::Gm().PlayGame(true);
    game.WaitUntil([] { return EnemyCrowd::instance() && !EnemyCrowd::instance()->Enemies().empty(); },
                   kLoadSeconds);
}

}  // namespace redoubt
