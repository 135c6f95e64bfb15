/*
 * Hands SDL's objects back to SDL when the pointer that owns them lets go, and turns SDL's
 * failures into exceptions.
 */
#include "engine/graphics/Sdl.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace redoubt {

void SdlRelease::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlRelease::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlRelease::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlRelease::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void RequireSdl(bool succeeded, std::string_view action) {
    // SDL reports its latest error, so the check belongs right after the call.
    if (!succeeded) throw std::runtime_error(fmt::format("Can't {}: {}", action, SDL_GetError()));
}

}  // namespace redoubt
