/*
 * Takes a battle from its start to its result through gameState. World and arena starts set their
 * flags and meet in BeginBattle, which makes the state playing again and loads the scene. A
 * reported win or loss is accepted only while the state is undecided, and takes effect after a
 * delay.
 */
#include "rules/GameManager.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/tween/Tween.h"
#include "framework/panels/Board_UIs.h"
#include "framework/scenes/LoadSceneManager.h"
#include "framework/time/TimeGame.h"
#include "framework/time/Yielders.h"
#include "rules/progress/EventChallengeListenerManager.h"
#include "rules/progress/QuestEventManager.h"
#include "services/analytics/GameAnalytics.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr float kWinDelay = 1;

}  // namespace

REGISTER_COMPONENT(GameManager);

void GameManager::PlayGame(bool isResume) {
    isBattleArena = false;
    isResumeWave = isResume;
    BeginBattle();
}

void GameManager::PlayArenaGame() {
    EventChallengeListenerManager::PlayArenaTimes(1);
    GameAnalytics::LogTotalUserRePlayArena(GameDatas::TotalReplayArena());
    // The play is counted once per chain: while the flag stays set, further starts skip this
    // block.
    if (!GameDatas::IsArenaChain()) {
        GameAnalytics::LogTotalUserPlayArena(1);
        GameDatas::TotalArenaRankPlay.Add(1);
        GameDatas::ArenaChain(true);
    }
    GameDatas::StartBattleTimer();
    GameDatas::CurrentRank.Set(GameDatas::GetHighestRank());
    // Must be set before BeginBattle, which picks the scene by it.
    isBattleArena = true;
    BeginBattle();
}

void GameManager::OnLoseGame(float delayPopupShowTime) {
    // The state stays undecided during the delay, so another report can still get through; EndGame
    // therefore drops the routines that are pending.
    if (IsUndecided()) Run(LoseAfter(delayPopupShowTime));
}

void GameManager::EndGame() {
    // A loss that is still waiting out its delay must not open a second result.
    StopRoutines();
    GameDatas::countLoseGame.Add(1);
    // Set before the board opens, so that isEndGame() is already true for whatever the board runs.
    gameState = GameState::EndGame;
    Gui().OpenAndReturnBoard(UiPanelType::PopupEndGame);
}

void GameManager::OnWinGame() {
    if (IsUndecided()) Run(Win());
}

void GameManager::OnCreate() {
    SingletonGame::OnCreate();
    GameDatas::DefaultFirstInGame();
}

void GameManager::OnApplicationQuit() {
    Tween::KillEverything();
}

void GameManager::OnDestroy() {
    GameDatas::IsEndTutorial.Set(true);
}

void GameManager::BeginBattle() {
    // Nothing else on this path lifts a pause left by the previous battle or a tutorial.
    TimeGame::SetPauseTutorial(false);
    TimeGame::SetPause(false);
    // After a finished battle the state is still EndGame or WinGame, and without this reset the
    // next win or loss would be ignored.
    ResetStateGamePlay();
    QuestEventManager::BattleStarted(1);
    LoadSceneManager::LoadScene(isBattleArena ? TypeScene::Arena : TypeScene::GamePlay);
}

Routine GameManager::LoseAfter(float seconds) {
    co_await Yielders::Get(seconds);
    EndGame();
}

Routine GameManager::Win() {
    co_await Yielders::Get(kWinDelay);
    gameState = GameState::WinGame;
}

}  // namespace redoubt
