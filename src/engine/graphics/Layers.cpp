/*
 * Keeps pictures of parts of the screen in textures. `Begin` and `End` point the batch at a
 * layer's texture and back at the screen, and `Show` adds the picture as a textured rectangle.
 * Textures of dropped layers wait in a spare list, within one pixel limit. `BeginCopy` and
 * `EndCopy` follow the nesting that `Show` recorded, and `NextFrame` drops the layers that the
 * frame left untouched.
 */
#include "engine/graphics/Layers.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>
#include <limits>
#include <optional>

#include "engine/graphics/Batch.h"

namespace redoubt {
namespace {

/// Textures are made a little larger than asked, so that one fits the same part once it has grown a little.
constexpr int kSizeStep = 32;
constexpr int kMostScreens = 3;

// Rounds each side up to a multiple of the step: 33 becomes (33 + 31) / 32 * 32 = 64, while 64
// stays 64.
glm::ivec2 Rounded(glm::ivec2 size) {
    return (size + (kSizeStep - 1)) / kSizeStep * kSizeStep;
}

bool Fits(glm::ivec2 capacity, glm::ivec2 size) {
    return capacity.x >= size.x && capacity.y >= size.y;
}

}  // namespace

bool Layers::Begin(LayerId layer, const Rect& pixels) {
    // Rounds outwards to hold partly covered pixels too: 10.4 to 20.2 becomes 10 to 21, which is
    // 11 pixels. An empty rectangle still gets one.
    const Vec2 min = glm::floor(pixels.min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::ceil(pixels.Max()) - min), glm::ivec2{1, 1});
    const auto found = layers_.find(layer);
    Target target;
    if (found != layers_.end() && Fits(found->second.target.capacity, size)) {
        target = std::move(found->second.target);
    } else {
        // The outgrown texture joins the spare ones before `Take` runs, so that its pixels can be
        // freed for the larger one.
        if (found != layers_.end()) {
            unused_.push_back(std::move(found->second.target));
            layers_.erase(found);
        }
        target = Take(size);
        if (!target.texture) return false;
    }
    Kept& kept = layers_[layer];
    kept.target = std::move(target);
    kept.makeup = {{min, size}, {}};
    kept.lastFrame = frame_;
    drawing_ = layer;

    DrawAfreshOn(kept.target, kept.makeup.pixels);
    return true;
}

// A reused texture still holds an older picture, so it is cleared to transparent. SDL clears
// whichever target is current, so the target is set first.
void Layers::DrawAfreshOn(const Target& target, const Rect& pixels) {
    batch_.SetTarget(target.texture.get(), pixels);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
    SDL_RenderClear(&renderer_);
}

Layers::Target Layers::Take(glm::ivec2 size) {
    if (std::optional<Target> taken = TakeFitting(unused_, size)) return std::move(*taken);

    const glm::ivec2 capacity = Rounded(size);
    // Make room from the largest of those that are no use to it.
    std::ranges::sort(unused_, {}, &Target::Pixels);
    // The sort is ascending, so the back is the largest. On a screen of 1000 by 800 the limit is
    // 2,400,000 pixels.
    while (pixels_ + capacity.x * capacity.y > MostPixels() && !unused_.empty()) {
        pixels_ -= unused_.back().Pixels();
        unused_.pop_back();
    }
    if (pixels_ + capacity.x * capacity.y > MostPixels()) return {};

    pixels_ += capacity.x * capacity.y;
    ++made_;
    return Make(capacity);
}

std::optional<Layers::Target> Layers::TakeFitting(std::vector<Target>& textures, glm::ivec2 size) {
    // The smallest that fits wastes least.
    const auto fitting = std::ranges::min_element(textures, {}, [size](const Target& target) {
        return Fits(target.capacity, size) ? target.Pixels() : std::numeric_limits<int>::max();
    });
    // When none fits, `min_element` still returns one of those ranked at the maximum, so the fit
    // is checked again.
    if (fitting == textures.end() || !Fits(fitting->capacity, size)) return std::nullopt;
    Target taken = std::move(*fitting);
    textures.erase(fitting);
    return taken;
}

Layers::Target Layers::Make(glm::ivec2 capacity) {
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32,
                                                      SDL_TEXTUREACCESS_TARGET, capacity.x, capacity.y));
    RequireSdl(texture != nullptr, "create a layer");
    // A layer is shown pixel for pixel where it was drawn.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    return {std::move(texture), capacity};
}

int Layers::MostPixels() const {
    glm::ivec2 screen{0, 0};
    SDL_GetRendererOutputSize(&renderer_, &screen.x, &screen.y);
    return kMostScreens * screen.x * screen.y;
}

void Layers::End(LayerId layer, std::vector<std::uint64_t> scales) {
    batch_.SetTarget(nullptr, {});
    drawing_ = 0;
    layers_.at(layer).scales = std::move(scales);
}

const std::vector<std::uint64_t>& Layers::Show(LayerId layer) {
    Kept& kept = layers_.at(layer);
    kept.lastFrame = frame_;
    // Shown while another layer is being drawn, the picture lands in that one, whose makeup
    // records it by value for `BeginCopy` to find.
    if (drawing_ != 0) {
        layers_.at(drawing_).makeup.inside.emplace_back(layer, kept.makeup);
    } else {
        kept.lastOnScreen = frame_;
    }
    AddPicture(kept.target, kept.makeup.pixels);
    return kept.scales;
}

void Layers::AddPicture(const Target& target, const Rect& pixels) {
    batch_.Use(target.texture.get(), /*opaque=*/false, /*sharp=*/true);
    const int first = batch_.NextVertex();
    // Coordinates cover only the part in use: 40 pixels in a texture 64 wide end at 0.625.
    const Vec2 texel = 1.0f / Vec2(target.capacity);
    for (const float y : {0.0f, pixels.size.y}) {
        for (const float x : {0.0f, pixels.size.x}) {
            batch_.AddVertex(pixels.min + Vec2{x, y}, {255, 255, 255, 255}, Vec2{x, y} * texel);
        }
    }
    batch_.AddGrid(first, 2, 2);
}

void Layers::Keep(LayerId layer) {
    if (const auto kept = layers_.find(layer); kept != layers_.end()) kept->second.lastFrame = frame_;
}

bool Layers::BeginCopy(LayerId layer) {
    const Makeup* makeup = nullptr;
    // The outermost copy needs a layer that this frame showed on the screen; a nested one is
    // looked up in the record of the copy around it.
    if (copies_.empty()) {
        const auto kept = layers_.find(layer);
        if (kept != layers_.end() && kept->second.lastOnScreen == frame_) makeup = &kept->second.makeup;
    } else {
        const auto& inside = copies_.back().makeup.inside;
        const auto drawn = std::ranges::find(inside, layer, &std::pair<LayerId, Makeup>::first);
        if (drawn != inside.end()) makeup = &drawn->second;
    }
    if (makeup == nullptr) return false;

    // Copies have textures of their own, so that checking a frame changes nothing that the game keeps.
    const glm::ivec2 size(makeup->pixels.size);
    std::optional<Target> target = TakeFitting(copyTextures_, size);
    copies_.push_back({target ? std::move(*target) : Make(Rounded(size)), *makeup});
    DrawAfreshOn(copies_.back().target, copies_.back().makeup.pixels);
    return true;
}

// Needs a copy under way. It is popped first, so that the back of the list is the one around it,
// which must be the target again before the picture is added.
void Layers::EndCopy() {
    Copy copy = std::move(copies_.back());
    copies_.pop_back();
    if (copies_.empty()) {
        batch_.SetTarget(nullptr, {});
    } else {
        batch_.SetTarget(copies_.back().target.texture.get(), copies_.back().makeup.pixels);
    }
    AddPicture(copy.target, copy.makeup.pixels);
    // The texture may be handed on as soon as the batch has drawn it.
    batch_.Flush();
    copyTextures_.push_back(std::move(copy.target));
}

void Layers::NextFrame() {
    // What a layer that no longer shows drew is drawn afresh if it comes back.
    for (auto entry = layers_.begin(); entry != layers_.end();) {
        if (entry->second.lastFrame == frame_) {
            ++entry;
            continue;
        }
        // The texture still exists, so `pixels_` stays as it is.
        unused_.push_back(std::move(entry->second.target));
        entry = layers_.erase(entry);
    }
    ++frame_;
}

}  // namespace redoubt
