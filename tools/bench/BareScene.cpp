/*
 * Uploads a backdrop and five icon pictures as textures once, in the constructor, so that Draw
 * only clears and copies. The renderer is held by reference and owns the textures' storage, so it
 * must outlive the scene. Presenting the frame is left to the caller.
 */
#include "bench/BareScene.h"

#include <SDL.h>

#include <array>
#include <string_view>

#include "engine/graphics/Picture.h"

namespace redoubt {
namespace {

constexpr int kSprites = 50;
constexpr int kSpriteSide = 96;
constexpr std::array<std::string_view, 5> kSpritePictures{"icons/arena", "icons/cards", "icons/clock",
                                                          "icons/bolt", "icons/calendar"};

SdlPointer<SDL_Texture> Upload(SDL_Renderer& renderer, const Bitmap& bitmap) {
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32,
                                                      SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    RequireSdl(texture != nullptr, "make a texture");
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    // Adds the source colour unscaled, which suits pixels already multiplied by their alpha; SDL's
    // ordinary blend would multiply them again and darken soft edges.
    SDL_SetTextureBlendMode(
        texture.get(), SDL_ComposeCustomBlendMode(
                           SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                           SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    return texture;
}

}  // namespace

BareScene::BareScene(SDL_Renderer& renderer) : renderer_(renderer) {
    glm::ivec2 size{0, 0};
    SDL_GetRendererOutputSize(&renderer, &size.x, &size.y);
    backdrop_ = Upload(renderer, Picture::Named("worlds/backdrop_menu").Rasterise(size.y));
    for (const std::string_view name : kSpritePictures)
        sprites_.push_back(Upload(renderer, Picture::Named(name).Rasterise(kSpriteSide)));
}

void BareScene::Draw(int frame) {
    SDL_RenderClear(&renderer_);
    SDL_RenderCopy(&renderer_, backdrop_.get(), nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
        // Five icons to a row: at frame 0, icon 7 stands at x = 200 + 7 and y = 90 + 20. The drift
        // runs from 0 to 19 pixels, then starts over.
        const SDL_Rect place{(i % 5) * 100 + (frame + i) % 20, (i / 5) * 90 + 20, kSpriteSide, kSpriteSide};
        SDL_RenderCopy(&renderer_, sprites_[i % sprites_.size()].get(), nullptr, &place);
    }
}

}  // namespace redoubt
