#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Batch.h"
#include "engine/graphics/ShelfPacker.h"

namespace redoubt {

/// A bitmap where the renderer can reach it.
struct Patch {
    /// Null for a bitmap with no pixels.
    SDL_Texture* texture = nullptr;
    /// The bitmap's top left corner in the texture, and the size of one pixel, in texture coordinates.
    Vec2 corner{0, 0}, texel{0, 0};
    /// In pixels.
    Vec2 size{0, 0};
    /// For a character, where its corner is from the pen.
    Vec2 offset{0, 0};
    /// An opaque patch fills its texture; any other has a transparent border.
    bool opaque = false;
};

/// Keeps rasterised characters and pictures within a fixed amount of memory. Small ones share an atlas, so
/// that most of a screen is one draw call, and a full atlas starts afresh. Large ones have a texture each,
/// and those unused for longest make room. What a frame has found stays found until it ends, a full atlas
/// included, so that all that the frame draws twice it draws alike.
class TextureCache {
public:
    using Key = std::uint64_t;

    TextureCache(SDL_Renderer& renderer, Batch& batch);

    /// Patches stay valid until the frame ends.
    const Patch* Find(Key key);
    const Patch& Add(Key key, const Bitmap& bitmap, Vec2 offset = {0, 0});
    /// Lets go of the atlases that filled up in the frame.
    void NextFrame();

    SDL_Texture* Atlas() const { return atlas_.get(); }
    /// A white spot of the atlas, which lets plain shapes join its draw call.
    Vec2 White() const { return white_; }
    /// A disc of white light in the atlas that fades from its centre to nothing at its rim.
    const Patch& Glow() const { return glow_; }

private:
    /// An atlas that filled up, with what it holds, kept to the end of the frame.
    struct Full {
        SdlPointer<SDL_Texture> texture;
        std::unordered_map<Key, Patch> small;
    };
    struct Large {
        SdlPointer<SDL_Texture> texture;
        Patch patch;
        std::size_t bytes;
        std::uint64_t lastFrame;
    };

    SdlPointer<SDL_Texture> CreateTexture(int width, int height) const;
    Patch Pack(const Bitmap& bitmap);
    /// Keeps the full atlas to the end of the frame, and starts a new one.
    void StartAtlas();
    /// Packs the white spot and the glow that every atlas holds.
    void FillAtlas();
    Patch& AddLarge(Key key, const Bitmap& bitmap);
    void MakeRoom(std::size_t bytes);

    SDL_Renderer& renderer_;
    Batch& batch_;
    SdlPointer<SDL_Texture> atlas_;
    ShelfPacker shelves_;
    Vec2 white_{0, 0};
    Patch glow_;
    std::unordered_map<Key, Patch> small_;
    std::vector<Full> full_;
    std::unordered_map<Key, Large> large_;
    std::size_t largeBytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace redoubt
