#pragma once

#include <cstdint>
#include <optional>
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

    /// Sends what the batch draws from now on to a new picture, cleared, where the layer's picture lay when
    /// this frame showed it on the screen; inside such a copy, where the layer's picture was drawn into the
    /// one copied. What is drawn now then goes through the same steps as what the layer shows, rounding and
    /// all. False, and the batch draws where it did, when the layer wasn't shown there.
    bool BeginCopy(LayerId layer);
    /// Adds the copy that is under way to what the batch drew on before, and sends the batch there again.
    void EndCopy();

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
    /// How a layer's picture was made: where it shows on the screen, and the pictures of other layers that
    /// were drawn into it.
    struct Makeup {
        Rect pixels;
        std::vector<std::pair<LayerId, Makeup>> inside;
    };
    struct Kept {
        Target target;
        Makeup makeup;
        std::vector<std::uint64_t> scales;
        std::uint64_t lastFrame = 0;
        /// The last frame that showed it on the screen rather than inside another layer.
        std::uint64_t lastOnScreen = 0;
    };
    struct Copy {
        Target target;
        Makeup makeup;
    };

    /// A texture that holds that many pixels, from those that no layer uses if one fits; none when there
    /// is no room for it.
    Target Take(glm::ivec2 size);
    /// The smallest of the textures that holds that many pixels, taken out of them.
    static std::optional<Target> TakeFitting(std::vector<Target>& textures, glm::ivec2 size);
    /// A new texture of that capacity.
    Target Make(glm::ivec2 capacity);
    /// The most pixels that all textures may hold, as many screens' worth.
    int MostPixels() const;
    /// Sends what the batch draws from now on to the texture, cleared, which holds that rectangle of the
    /// screen's pixels.
    void DrawAfreshOn(const Target& target, const Rect& pixels);
    /// Adds the picture to the batch, where it was drawn from.
    void AddPicture(const Target& target, const Rect& pixels);

    SDL_Renderer& renderer_;
    Batch& batch_;
    std::unordered_map<LayerId, Kept> layers_;
    /// Textures that no layer uses, for the next ones.
    std::vector<Target> unused_;
    /// The layer being drawn, 0 for none.
    LayerId drawing_ = 0;
    /// The copies under way, the innermost last, and the textures of those done.
    std::vector<Copy> copies_;
    std::vector<Target> copyTextures_;
    /// What all the textures hold.
    int pixels_ = 0;
    std::uint64_t frame_ = 0;
    int made_ = 0;
};

}  // namespace redoubt
