#pragma once

#include "framework/actors/Singleton.h"

namespace redoubt {

enum class GameState { PrepareGame, PlayingGame, WaitingResult, EndGame, WinGame };

/// Starts world and arena battles, knows how far the battle has come, and ends it. It lives for the whole
/// run.
class GameManager : public SingletonGame<GameManager> {
public:
    GameState State() const { return gameState; }
    bool isEndGame() const { return gameState == GameState::EndGame || gameState == GameState::WinGame; }

    /// Starts a battle in the current world: at its saved wave when `isResume`.
    void PlayGame(bool isResume);
    void PlayArenaGame();

    /// Ends the battle after that much game time.
    void OnLoseGame(float delayPopupShowTime);
    /// Ends the battle now and opens its result. There is no last wave, so every end is a loss.
    void EndGame();
    void OnWinGame();

    void ReturnHome() { gameState = GameState::PrepareGame; }
    void ResetStateGamePlay() { gameState = GameState::PlayingGame; }

    bool isResumeWave = false;
    /// Of the running battle, or of the last one.
    bool isBattleArena = false;
    /// Kept here for the arena's screens, which don't outlive the menu.
    bool isFirstBattleArena = false;

private:
    void OnCreate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    bool IsUndecided() const {
        return gameState == GameState::PrepareGame || gameState == GameState::PlayingGame;
    }
    void BeginBattle();
    Routine LoseAfter(float seconds);
    Routine Win();

    GameState gameState = GameState::PrepareGame;
};

}  // namespace redoubt
