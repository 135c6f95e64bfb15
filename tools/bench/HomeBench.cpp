#include <SDL.h>
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/BareScene.h"
#include "engine/graphics/Display.h"
#include "engine/ui/Interface.h"
#include "playtest/GameDriver.h"
#include "playtest/Navigation.h"
#include "playtest/Saves.h"
#include "support/TempFolder.h"

namespace redoubt {
namespace {

constexpr int kFrames = 600;
constexpr int kWarmUpFrames = 60;
constexpr Vec2 kWindow{540, 960};

/// Processor time, the renderer's threads included, in milliseconds.
double ProcessorMs() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// A window that does no more than copy the home screen's backdrop and 50 of its icons in every frame, as
/// the game's own window is opened: the processor time of one frame, in milliseconds.
double BareSdlFrame() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    RequireSdl(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "reach a display");
    double perFrame = 0;
    {
        SdlPointer<SDL_Window> window(
            SDL_CreateWindow("bare", 0, 0, ToInt(kWindow.x), ToInt(kWindow.y), SDL_WINDOW_OPENGL));
        SdlPointer<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        RequireSdl(renderer != nullptr, "draw with OpenGL");
        BareScene scene(*renderer);
        const auto frame = [&](int number) {
            scene.Draw(number);
            // As the game does offscreen: reading a pixel makes the driver finish the frame.
            const SDL_Rect corner{0, 0, 1, 1};
            Pixel pixel;
            SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
            SDL_RenderPresent(renderer.get());
        };
        for (int i = 0; i < kWarmUpFrames; ++i) frame(i);
        const double began = ProcessorMs();
        for (int i = 0; i < kFrames; ++i) frame(i);
        perFrame = (ProcessorMs() - began) / kFrames;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return perFrame;
}

/// The home screen as a player sees it, on a new player's save, at 540x960: the processor time of a whole
/// frame, logic and drawing, beside that of the bare window above, measured in the same run.
void HomeScreenBesideBareSdl(benchmark::State& state) {
    const double bare = BareSdlFrame();

    TempFolder folder;
    GameDriver game({folder.Path(), "", 1, DateTime::ParseIso("2027-03-01T10:00:00")}, kWindow);
    Saves::SkipTutorial();
    if (!GoHome(game)) return state.SkipWithError("the home screen is out of reach");
    // Long enough for what holds still to be given its layers.
    game.Watch(kWarmUpFrames + Interface::kStillFrames);

    double home = 0;
    int layerTextures = 0;
    for (auto _ : state) {
        const double began = ProcessorMs();
        for (int i = 0; i < kFrames; ++i) {
            game.Wait(GameDriver::kFrame);
            layerTextures += game.Draw().layerTextures;
        }
        home = (ProcessorMs() - began) / kFrames;
    }
    state.counters["home_cpu_ms"] = home;
    state.counters["bare_cpu_ms"] = bare;
    state.counters["home_over_bare"] = home / bare;
    state.counters["draw_calls"] = game.Screen().LastFrame().drawCalls;
    state.counters["triangles"] = game.Screen().LastFrame().triangles;
    state.counters["layer_textures_per_s"] = layerTextures / (kFrames * GameDriver::kFrame);
    state.counters["layer_MB"] = game.Screen().LastFrame().layerPixels * 4 / 1e6;
}
BENCHMARK(HomeScreenBesideBareSdl)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace redoubt
