/*
 * Combines two pause flags and three speed factors into the engine's time scale. The setters go
 * through Change, which stores one factor and applies the combined result at once, while the
 * getters return the single factor and not the product.
 */
#include "framework/time/TimeGame.h"

#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

struct Factors {
    float timeScale = 1;
    float timeGameplay = 1;
    float timeScaleAds = 1;
    bool pause = false;
    bool pauseTutorial = false;
};

Factors& Current() {
    return AppState<Factors>();
}

void Apply() {
    const Factors& f = Current();
    // Either pause gives 0 and leaves the speeds stored, so ending it brings them back: 2 * 1.5 *
    // 1 gives 3 again.
    Time::SetScale(f.pause || f.pauseTutorial ? 0 : f.timeScale * f.timeGameplay * f.timeScaleAds);
}

template <class T>
void Change(T Factors::*factor, T value) {
    Current().*factor = value;
    Apply();
}

}  // namespace

void TimeGame::AddEventScene() {
    Scenes::Unloaded().Connect([](bool) {
        Current() = {};
        // Resetting the factors alone would leave the engine at the old scale, possibly 0, until
        // the next setter ran.
        Apply();
    });
}

// clang-format off
float TimeGame::TimeScale() { return Current().timeScale; }
bool TimeGame::Pause() { return Current().pause; }
float TimeGame::TimeGameplay() { return Current().timeGameplay; }
bool TimeGame::PauseTutorial() { return Current().pauseTutorial; }
float TimeGame::TimeScaleAds() { return Current().timeScaleAds; }

void TimeGame::SetTimeScale(float scale) { Change(&Factors::timeScale, scale); }
void TimeGame::SetPause(bool paused) { Change(&Factors::pause, paused); }
void TimeGame::SetTimeGameplay(float speed) { Change(&Factors::timeGameplay, speed); }
void TimeGame::SetPauseTutorial(bool paused) { Change(&Factors::pauseTutorial, paused); }
void TimeGame::SetTimeScaleAds(float scale) { Change(&Factors::timeScaleAds, scale); }
// clang-format on

}  // namespace redoubt
