#pragma once

#include "engine/scene/Component.h"

namespace redoubt {

/// Plays the player's chosen song in the scene that holds it, and follows the choice and the loop switch.
class MusicPlayer : public Component {
private:
    void OnStart() override;
    void OnChangeSongTheme();
    void OnLoopSong();
};

}  // namespace redoubt
