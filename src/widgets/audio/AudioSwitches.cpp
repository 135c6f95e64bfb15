/*
 * Turns sound and music on or off from two buttons and mirrors the result on two sliders. A tap
 * writes the new volume to AudioManager, then Refresh reads both volumes back, so the sliders hold
 * no state of their own.
 */
#include "widgets/audio/AudioSwitches.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"

namespace redoubt {
namespace {

void Show(Slider& slider, float volume) {
    slider.SetValue(volume);
    // Any volume above zero looks switched on. At 0.4 the slider is chosen, yet the next tap goes
    // to 1, and only the tap after that to 0.
    slider.SetChosen(volume > 0);
}

}  // namespace

REGISTER_COMPONENT(AudioSwitches);

AudioSwitches::AudioSwitches() {
    Bind("btn_sound", "OnActiveSound", &AudioSwitches::OnActiveSound);
    Bind("btn_music", "OnActiveMusic", &AudioSwitches::OnActiveMusic);
    // The sliders only show the volumes: a tap on one belongs to its row.
    sliderSound.blocks = sliderMusic.blocks = false;
}

void AudioSwitches::OnActiveSound() {
    AudioManager::SetVolumeSound(Toggled(AudioManager::VolumeSound()));
    Refresh();
}

void AudioSwitches::OnActiveMusic() {
    AudioManager::SetVolumeMusic(Toggled(AudioManager::VolumeMusic()));
    Refresh();
}

void AudioSwitches::Refresh() {
    Show(sliderSound, AudioManager::VolumeSound());
    Show(sliderMusic, AudioManager::VolumeMusic());
}

}  // namespace redoubt
