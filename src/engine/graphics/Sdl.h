#pragma once

#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace redoubt {

struct SdlRelease {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

/// Owns one of SDL's objects.
template <class T>
using SdlPointer = std::unique_ptr<T, SdlRelease>;

/// Unless `succeeded`, throws an error that says what could not be done, and SDL's reason.
void RequireSdl(bool succeeded, std::string_view action);

}  // namespace redoubt
