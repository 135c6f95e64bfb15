#pragma once

namespace redoubt {

/// The independent factors whose product is the engine's time scale, so that a popup's pause, the tutorial's
/// pause and the player's speed never overwrite each other.
class TimeGame {
public:
    /// Start hook: every factor returns to neutral whenever a scene unloads.
    static void AddEventScene();

    static float TimeScale();
    static bool Pause();
    static float TimeGameplay();
    static bool PauseTutorial();
    static float TimeScaleAds();

    static void SetTimeScale(float scale);
    static void SetPause(bool paused);
    static void SetTimeGameplay(float speed);
    static void SetPauseTutorial(bool paused);
    static void SetTimeScaleAds(float scale);
};

}  // namespace redoubt
