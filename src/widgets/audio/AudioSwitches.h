#pragma once

#include "engine/ui/Slider.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// The on/off switches of sound and music, in the settings of both the menu and the battle.
class AudioSwitches : public GameActor {
public:
    AudioSwitches();

    /// A switch turns full volume off, and any other volume fully on.
    static float Toggled(float volume) { return volume == 1 ? 0 : 1; }

private:
    void OnEnable() override { Refresh(); }
    void OnActiveSound();
    void OnActiveMusic();
    void Refresh();

    Slider& sliderSound = Find<Slider>("sliderSound");
    Slider& sliderMusic = Find<Slider>("sliderMusic");
};

}  // namespace redoubt
