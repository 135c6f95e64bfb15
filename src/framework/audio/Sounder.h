#pragma once

#include "engine/scene/Component.h"
#include "framework/audio/AudioPackClip.h"

namespace redoubt {

/// Plays its clip whenever its node is enabled: `<Sounder clip="popup_open"/>`.
class Sounder : public Component {
private:
    void OnEnable() override;

    const AudioPackClip& clip = AudioPackClip::Named(Settings().Text("clip"));
};

}  // namespace redoubt
