/*
 * Turns bitmaps into patches of textures and finds them again by key. `Add` packs a small bitmap
 * into the shared atlas and gives a large one its own texture, after `MakeRoom` has dropped old
 * ones. When the atlas has no room, it moves to `full_` with its patches, where `Find` still looks
 * until `NextFrame` releases it. `frame_` dates each use of a large patch, which decides what may
 * be dropped.
 */
#include "engine/graphics/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <glm/geometric.hpp>

namespace redoubt {
namespace {

constexpr int kAtlasSide = 2048;
constexpr int kLargestInAtlas = 200;
constexpr std::size_t kLargeBudget = 48 << 20;
/// Light is smooth, so it stretches well from a small spot.
constexpr int kGlowSide = 64;

/// Bright at the centre, a third as bright half way out, and dark at the rim.
Bitmap GlowSpot() {
    Bitmap spot(kGlowSide, kGlowSide);
    const float half = kGlowSide / 2.0f;
    for (int y = 0; y < kGlowSide; ++y) {
        for (int x = 0; x < kGlowSide; ++x) {
            const float out = glm::length(Vec2{x + 0.5f, y + 0.5f} - half) / half;
            // Both halves give 0.3 at half way, so no ring shows where they meet. The corners of
            // the square lie beyond the rim, where the light would be negative, and are held at 0.
            const float light = out < 0.5f ? 1 - 1.4f * out : 0.6f * std::max(0.0f, 1 - out);
            const auto level = ToInt<std::uint8_t>(light * 255 + 0.5f);
            spot.At(x, y) = {level, level, level, level};
        }
    }
    return spot;
}

void Upload(SDL_Texture* texture, glm::ivec2 corner, const Bitmap& bitmap) {
    const SDL_Rect area{corner.x, corner.y, bitmap.width, bitmap.height};
    const int pitch = bitmap.width * static_cast<int>(sizeof(Pixel));
    RequireSdl(SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), pitch) == 0, "fill a texture");
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, Batch& batch)
    : renderer_(renderer),
      batch_(batch),
      atlas_(CreateTexture(kAtlasSide, kAtlasSide)),
      shelves_(kAtlasSide) {
    FillAtlas();
}

const Patch* TextureCache::Find(Key key) {
    if (const auto small = small_.find(key); small != small_.end()) return &small->second;
    for (Full& full : full_) {
        if (const auto small = full.small.find(key); small != full.small.end()) return &small->second;
    }
    const auto large = large_.find(key);
    if (large == large_.end()) return nullptr;
    large->second.lastFrame = frame_;
    return &large->second.patch;
}

const Patch& TextureCache::Add(Key key, const Bitmap& bitmap, Vec2 offset) {
    // The empty patch is stored too, so that the next `Find` succeeds and a blank character isn't
    // rasterised again.
    if (bitmap.pixels.empty()) return small_[key];
    const bool isSmall = std::max(bitmap.width, bitmap.height) <= kLargestInAtlas;
    // The key has to be new, as `emplace` would keep the patch already there. `Pack` may replace
    // `small_`, but it runs before the insertion, so the patch lands beside others of the same
    // atlas.
    Patch& patch = isSmall ? small_.emplace(key, Pack(bitmap)).first->second : AddLarge(key, bitmap);
    patch.offset = offset;
    return patch;
}

SdlPointer<SDL_Texture> TextureCache::CreateTexture(int width, int height) const {
    SdlPointer<SDL_Texture> texture(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    RequireSdl(texture != nullptr, "create a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Patch TextureCache::Pack(const Bitmap& bitmap) {
    const Bitmap bordered = bitmap.Bordered();
    std::optional<glm::ivec2> place = shelves_.Place(bordered.width, bordered.height);
    if (!place) {
        StartAtlas();
        place = shelves_.Place(bordered.width, bordered.height);
    }
    Upload(atlas_.get(), *place, bordered);

    const Vec2 texel{1.0f / kAtlasSide};
    // The place includes the border, so the bitmap itself starts one pixel further in.
    return {
        .texture = atlas_.get(), .corner = Vec2(*place + 1) * texel, .texel = texel, .size = bitmap.Size()};
}

void TextureCache::NextFrame() {
    ++frame_;
    // The frame's triangles have all been handed to the renderer.
    full_.clear();
}

void TextureCache::StartAtlas() {
    // Triangles still waiting refer to the old atlas, so they go out first. Moving the map leaves
    // its patches where they are in memory, and references handed out earlier in the frame still
    // hold.
    batch_.Flush();
    full_.push_back({std::move(atlas_), std::move(small_)});
    small_.clear();
    atlas_ = CreateTexture(kAtlasSide, kAtlasSide);
    shelves_.Clear();
    FillAtlas();
}

void TextureCache::FillAtlas() {
    Bitmap white(2, 2);
    std::ranges::fill(white.pixels, Pixel{255, 255, 255, 255});
    const Patch patch = Pack(white);
    // The point where the four white pixels meet, so that linear filtering blends nothing but
    // white.
    white_ = patch.corner + patch.texel;
    glow_ = Pack(GlowSpot());
}

Patch& TextureCache::AddLarge(Key key, const Bitmap& bitmap) {
    const bool opaque = bitmap.IsOpaque();
    const Bitmap bordered = opaque ? Bitmap{} : bitmap.Bordered();
    const Bitmap& stored = opaque ? bitmap : bordered;
    const std::size_t bytes = stored.pixels.size() * sizeof(Pixel);
    MakeRoom(bytes);

    SdlPointer<SDL_Texture> texture = CreateTexture(stored.width, stored.height);
    Upload(texture.get(), {0, 0}, stored);
    const Vec2 texel = 1.0f / stored.Size();
    const Patch patch{.texture = texture.get(),
                      .corner = opaque ? Vec2{0, 0} : texel,
                      .texel = texel,
                      .size = bitmap.Size(),
                      .opaque = opaque};
    largeBytes_ += bytes;
    return large_.emplace(key, Large{std::move(texture), patch, bytes, frame_}).first->second.patch;
}

// May leave the total over the budget. In frame 10, patches last used in frame 9 or 10 stay, and
// one from frame 8 can go, so no patch found in this frame loses its texture.
void TextureCache::MakeRoom(std::size_t bytes) {
    while (largeBytes_ + bytes > kLargeBudget && !large_.empty()) {
        const auto oldest =
            std::ranges::min_element(large_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        // What is on the screen stays whatever it costs, or it would be rasterised again in every frame.
        if (oldest->second.lastFrame + 1 >= frame_) return;
        largeBytes_ -= oldest->second.bytes;
        large_.erase(oldest);
    }
}

}  // namespace redoubt
