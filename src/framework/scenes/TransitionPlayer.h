#pragma once

#include "framework/actors/Singleton.h"

namespace redoubt {

/// The cover that hides a scene switch and keeps fingers off the scene that is leaving. It runs in game
/// time, as the switch does.
class TransitionPlayer : public SingletonGame<TransitionPlayer> {
public:
    /// Refused while a cover is running.
    void Transition();

private:
    Routine Play();

    Node& cover = Find("cover");
    Node& emblem = Find("emblem");
    float fadeIn_ = Settings().Float("fadeIn");
    float hold_ = Settings().Float("hold");
    float fadeOut_ = Settings().Float("fadeOut");
    RoutineHandle playing_;
};

}  // namespace redoubt
