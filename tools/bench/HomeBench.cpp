#include <SDL.h>
#include <benchmark/benchmark.h>

#include <ctime>
#include <optional>

#include "bench/BareScene.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Painter.h"
#include "engine/ui/Interface.h"
#include "playtest/GameDriver.h"
#include "playtest/Navigation.h"
#include "playtest/Saves.h"
#include "support/TempFolder.h"

namespace redoubt {
namespace {

constexpr int kFrames = 600;
constexpr int kWarmUpFrames = 60;
constexpr int kTurns = 10;
constexpr Vec2 kWindow{540, 960};

/// Processor time, the renderer's threads included, in milliseconds.
double ProcessorMs() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// A window that does no more than copy the home screen's backdrop and 50 of its icons in every frame, as
/// the game's own window is opened.
class BareWindow {
public:
    BareWindow() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        RequireSdl(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "reach a display");
        window_.reset(SDL_CreateWindow("bare", 0, 0, ToInt(kWindow.x), ToInt(kWindow.y), SDL_WINDOW_OPENGL));
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
        RequireSdl(renderer_ != nullptr, "draw with OpenGL");
        scene_.emplace(*renderer_);
    }
    ~BareWindow() {
        scene_.reset();
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    void Frame() {
        scene_->Draw(frame_++);
        // As the game does offscreen: reading a pixel makes the driver finish the frame.
        const SDL_Rect corner{0, 0, 1, 1};
        Pixel pixel;
        SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        SDL_RenderPresent(renderer_.get());
    }

private:
    SdlPointer<SDL_Window> window_;
    SdlPointer<SDL_Renderer> renderer_;
    std::optional<BareScene> scene_;
    int frame_ = 0;
};

/// Processor time of the calling thread alone, in milliseconds: the rest is the renderer's threads.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The processor time of one of that many frames, all threads and the calling thread's, in milliseconds.
struct FrameMs {
    double all = 0, own = 0;
};

template <class DrawFrame>
FrameMs MsPerFrame(int frames, const DrawFrame& drawFrame) {
    const double began = ProcessorMs(), ownBegan = ThreadMs();
    for (int i = 0; i < frames; ++i) drawFrame();
    return {(ProcessorMs() - began) / frames, (ThreadMs() - ownBegan) / frames};
}

/// The home screen as a player sees it, on a new player's save, at 540x960: the processor time of a whole
/// frame, logic and drawing, beside that of the bare window above. The two are measured in turns, so that
/// whatever else the machine is doing weighs on both alike.
void HomeScreenBesideBareSdl(benchmark::State& state) {
    TempFolder folder;
    GameDriver game({folder.Path(), "", 1, DateTime::ParseIso("2027-03-01T10:00:00")}, kWindow);
    Saves::SkipTutorial();
    if (!GoHome(game)) return state.SkipWithError("the home screen is out of reach");
    // Long enough for what holds still to be given its layers.
    game.Watch(kWarmUpFrames + Interface::kStillFrames);
    BareWindow bare;
    for (int i = 0; i < kWarmUpFrames; ++i) bare.Frame();

    // The frame as the renderer is given it, to draw again with none of the game's work.
    FrameRecording recorded;
    Painter& painter = game.Screen().BeginFrame(Color{0, 0, 0, 1});
    painter.Record(&recorded);
    game.Draw();
    painter.Record(nullptr);
    const auto replay = [&game, &recorded] {
        game.Screen().BeginFrame(Color{0, 0, 0, 1}).Replay(recorded);
        game.Screen().Present();
    };

    FrameMs home, bareMs, replayed, bareBesideReplay;
    int layerTextures = 0;
    const auto add = [](FrameMs& sum, FrameMs turn) {
        sum.all += turn.all / kTurns;
        sum.own += turn.own / kTurns;
    };
    for (auto _ : state) {
        for (int turn = 0; turn < kTurns; ++turn) {
            add(bareMs, MsPerFrame(kFrames / kTurns, [&] { bare.Frame(); }));
            add(home, MsPerFrame(kFrames / kTurns, [&] {
                    game.Wait(GameDriver::kFrame);
                    layerTextures += game.Draw().layerTextures;
                }));
        }
        // Apart, since a replay between the game's frames slows them.
        for (int turn = 0; turn < kTurns; ++turn) {
            add(bareBesideReplay, MsPerFrame(kFrames / kTurns, [&] { bare.Frame(); }));
            add(replayed, MsPerFrame(kFrames / kTurns, replay));
        }
    }
    state.counters["home_cpu_ms"] = home.all;
    state.counters["bare_cpu_ms"] = bareMs.all;
    state.counters["home_over_bare"] = home.all / bareMs.all;
    // What the game's own thread spends, beside what the renderer's threads spend on either.
    state.counters["home_main_ms"] = home.own;
    state.counters["bare_main_ms"] = bareMs.own;
    // What the renderer alone makes of the game's frame, beside the bare window.
    state.counters["replay_over_bare"] = replayed.all / bareBesideReplay.all;
    state.counters["draw_calls"] = game.Screen().LastFrame().drawCalls;
    state.counters["triangles"] = game.Screen().LastFrame().triangles;
    state.counters["layer_textures_per_s"] = layerTextures / (kFrames * GameDriver::kFrame);
    state.counters["layer_MB"] = game.Screen().LastFrame().layerPixels * 4 / 1e6;
}
BENCHMARK(HomeScreenBesideBareSdl)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace redoubt
