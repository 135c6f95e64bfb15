#include "engine/graphics/Layers.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

#include "engine/graphics/Batch.h"

namespace redoubt {
namespace {

/// Textures are made a little larger than asked, so that one fits the same part once it has grown a little.
constexpr int kSizeStep = 32;
constexpr int kMostScreens = 3;

glm::ivec2 Rounded(glm::ivec2 size) {
    return (size + (kSizeStep - 1)) / kSizeStep * kSizeStep;
}

bool Fits(glm::ivec2 capacity, glm::ivec2 size) {
    return capacity.x >= size.x && capacity.y >= size.y;
}

}  // namespace

bool Layers::Begin(LayerId layer, const Rect& pixels) {
    const Vec2 min = glm::floor(pixels.min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::ceil(pixels.Max()) - min), glm::ivec2{1, 1});
    const auto found = layers_.find(layer);
    Target target;
    if (found != layers_.end() && Fits(found->second.target.capacity, size)) {
        target = std::move(found->second.target);
    } else {
        if (found != layers_.end()) {
            unused_.push_back(std::move(found->second.target));
            layers_.erase(found);
        }
        target = Take(size);
        if (!target.texture) return false;
    }
    Kept& kept = layers_[layer];
    kept.target = std::move(target);
    kept.pixels = {min, size};
    kept.lastFrame = frame_;

    batch_.SetTarget(kept.target.texture.get(), kept.pixels);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
    SDL_RenderClear(&renderer_);
    return true;
}

Layers::Target Layers::Take(glm::ivec2 size) {
    // The smallest that fits wastes least.
    const auto fitting = std::ranges::min_element(unused_, {}, [size](const Target& target) {
        return Fits(target.capacity, size) ? target.Pixels() : std::numeric_limits<int>::max();
    });
    if (fitting != unused_.end() && Fits(fitting->capacity, size)) {
        Target taken = std::move(*fitting);
        unused_.erase(fitting);
        return taken;
    }

    const glm::ivec2 capacity = Rounded(size);
    // Make room from the largest of those that are no use to it.
    std::ranges::sort(unused_, {}, &Target::Pixels);
    while (pixels_ + capacity.x * capacity.y > MostPixels() && !unused_.empty()) {
        pixels_ -= unused_.back().Pixels();
        unused_.pop_back();
    }
    if (pixels_ + capacity.x * capacity.y > MostPixels()) return {};

    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32,
                                                      SDL_TEXTUREACCESS_TARGET, capacity.x, capacity.y));
    RequireSdl(texture != nullptr, "create a layer");
    // A layer is shown pixel for pixel where it was drawn.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    pixels_ += capacity.x * capacity.y;
    ++made_;
    return {std::move(texture), capacity};
}

int Layers::MostPixels() const {
    glm::ivec2 screen{0, 0};
    SDL_GetRendererOutputSize(&renderer_, &screen.x, &screen.y);
    return kMostScreens * screen.x * screen.y;
}

void Layers::End(LayerId layer, std::vector<std::uint64_t> scales) {
    batch_.SetTarget(nullptr, {});
    layers_.at(layer).scales = std::move(scales);
}

const std::vector<std::uint64_t>& Layers::Show(LayerId layer) {
    Kept& kept = layers_.at(layer);
    kept.lastFrame = frame_;
    batch_.Use(kept.target.texture.get(), /*opaque=*/false, /*sharp=*/true);
    const int first = batch_.NextVertex();
    const Vec2 texel = 1.0f / Vec2(kept.target.capacity);
    for (const float y : {0.0f, kept.pixels.size.y}) {
        for (const float x : {0.0f, kept.pixels.size.x}) {
            batch_.AddVertex(kept.pixels.min + Vec2{x, y}, {255, 255, 255, 255}, Vec2{x, y} * texel);
        }
    }
    batch_.AddGrid(first, 2, 2);
    return kept.scales;
}

void Layers::Keep(LayerId layer) {
    if (const auto kept = layers_.find(layer); kept != layers_.end()) kept->second.lastFrame = frame_;
}

void Layers::NextFrame() {
    // What a layer that no longer shows drew is drawn afresh if it comes back.
    for (auto entry = layers_.begin(); entry != layers_.end();) {
        if (entry->second.lastFrame == frame_) {
            ++entry;
            continue;
        }
        unused_.push_back(std::move(entry->second.target));
        entry = layers_.erase(entry);
    }
    ++frame_;
}

}  // namespace redoubt
