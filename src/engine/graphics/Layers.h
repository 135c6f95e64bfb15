#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Sdl.h"

namespace redoubt {

class Batch;

/// Names a picture of part of the screen that the painter keeps, for as long as it is shown in every frame.
using LayerId = std::uint64_t;

/// The pictures of parts of the screen that are kept from frame to frame, for as long as each frame shows or
/// keeps them. A layer that goes hands its texture on to the next one that fits in it, so that a part drawn
/// into a layer again costs no new texture; all the textures together hold no more than a few screens.
class Layers {
public:
    Layers(SDL_Renderer& renderer, Batch& batch) : renderer_(renderer), batch_(batch) {}

    bool Has(LayerId layer) const { return layers_.contains(layer); }
    /// Sends what the batch draws from now on to the layer, cleared, which holds that rectangle of the
    /// screen's pixels. False, and the batch draws to the screen still, when the textures would hold more
    /// than they may; the layer's picture from before is let go all the same when it is too small for the
    /// rectangle, as its texture may be, to make room.
    bool Begin(LayerId layer, const Rect& pixels);
    /// Sends what the batch draws to the screen again. The layer remembers the scales that its drawing noted.
    void End(LayerId layer, std::vector<std::uint64_t> scales);
    /// Adds the layer's picture to the batch, where it was drawn from; returns the scales that it noted.
    const std::vector<std::uint64_t>& Show(LayerId layer);
    /// Keeps the layer through this frame, though it isn't shown.
    void Keep(LayerId layer);

    /// Lets go of the layers that this frame neither showed nor kept.
    void NextFrame();
    /// How many textures were made since the last time this was asked.
    int TakeMade() { return std::exchange(made_, 0); }
    /// The pixels that all the textures hold.
    int HeldPixels() const { return pixels_; }

private:
    struct Target {
        SdlPointer<SDL_Texture> texture;
        glm::ivec2 capacity{0, 0};

        int Pixels() const { return capacity.x * capacity.y; }
    };
    struct Kept {
        Target target;
        /// Where it shows on the screen.
        Rect pixels;
        std::vector<std::uint64_t> scales;
        std::uint64_t lastFrame = 0;
    };

    /// A texture that holds that many pixels, from those that no layer uses if one fits; none when there
    /// is no room for it.
    Target Take(glm::ivec2 size);
    /// The most pixels that all textures may hold, as many screens' worth.
    int MostPixels() const;

    SDL_Renderer& renderer_;
    Batch& batch_;
    std::unordered_map<LayerId, Kept> layers_;
    /// Textures that no layer uses, for the next ones.
    std::vector<Target> unused_;
    /// What all the textures hold.
    int pixels_ = 0;
    std::uint64_t frame_ = 0;
    int made_ = 0;
};

}  // namespace redoubt
