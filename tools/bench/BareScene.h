#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Sdl.h"

namespace redoubt {

/// What the game's home screen is measured beside: no more than the home screen's backdrop copied over the
/// whole window and 50 of its icons, which drift a little from frame to frame, straight through SDL.
class BareScene {
public:
    explicit BareScene(SDL_Renderer& renderer);

    /// Draws the frame of that number, over the whole of the renderer's target.
    void Draw(int frame);

private:
    SDL_Renderer& renderer_;
    SdlPointer<SDL_Texture> backdrop_;
    std::vector<SdlPointer<SDL_Texture>> sprites_;
};

}  // namespace redoubt
