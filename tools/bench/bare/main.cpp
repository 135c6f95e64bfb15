// A bare SDL window that draws the home screen's backdrop and 50 of its icons in every frame, at the pace at
// which the game draws, until it is closed: what scripts/idle-cpu measures the game beside.

#include <SDL.h>

#include <chrono>
#include <thread>

#include "bench/BareScene.h"
#include "engine/core/AppState.h"

int main(int, char**) {
    using namespace redoubt;
    constexpr int kWidth = 540, kHeight = 960;
    constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);

    AppScope scope;
    RequireSdl(SDL_Init(SDL_INIT_VIDEO) == 0, "reach a display");
    {
        SdlPointer<SDL_Window> window(SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                       kWidth, kHeight,
                                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
        RequireSdl(window != nullptr, "open a window");
        SdlPointer<SDL_Renderer> renderer(
            SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        RequireSdl(renderer != nullptr, "draw with OpenGL");
        BareScene scene(*renderer);

        auto frameStart = std::chrono::steady_clock::now();
        for (int frame = 0;; ++frame) {
            for (SDL_Event event; SDL_PollEvent(&event);) {
                if (event.type == SDL_QUIT) return 0;
            }
            scene.Draw(frame);
            SDL_RenderPresent(renderer.get());
            // As the game does: where presenting waits for the display, this has nothing left to wait for.
            std::this_thread::sleep_until(frameStart += kFrame);
        }
    }
}
