/*
 * Takes one run of the game from set-up to shutdown. The constructor readies assets, randomness,
 * the clock and the storage; `Start` then loads the first scene, and `Frame` moves clock and
 * engine on by the same number of seconds. Drawing is separate from advancing and hands the
 * world's renderer to the interface as a callback.
 */
#include "app/App.h"

#include <utility>

#include "app/SaveNotice.h"
#include "app/StartHooks.h"
#include "engine/Engine.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TableReaders.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"
#include "engine/storage/Storage.h"
#include "engine/time/Clock.h"
#include "engine/ui/Interface.h"
#include "engine/world/WorldRenderer.h"

namespace redoubt {
namespace {

void DrawWorld(Painter& painter) {
    WorldRenderer::Draw(painter, Screen::Viewport());
}

}  // namespace

App::App(const AppOptions& options) {
    if (!options.assetsFolder.empty()) Assets::SetRoot(options.assetsFolder);
    Random::Seed(options.seed);
    if (options.simulatedClock) {
        Clock::Simulate(*options.simulatedClock);
    } else {
        Device::UseReal();
    }
    Storage::Open(options.dataFolder);
}

App::~App() {
    Quit();
}

void App::Start() {
    // The tables come before any scene, so that a bad one stops the start here.
    TableReaders::CheckAll();
    Scenes::LoadFirst("Loading");
    RunStartHooks();
}

void App::Frame(double seconds) {
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    Engine::Advance(seconds);
    // Commits after the engine's step, so that what the step changed is committed in the same
    // frame.
    Storage::Commit();
    if (const auto notices = Storage::TakeNotices(); !notices.empty()) SaveNotice::instance()->Show(notices);
}

void App::Quit() {
    // The destructor calls this too, so only the first call gets past here.
    if (std::exchange(hasQuit_, true)) return;
    // The scenes quit while the storage is still open.
    Scenes::Quit();
    if (!Storage::Close()) Log::Error("the game ended without saving its last changes");
}

void App::Draw(Painter& painter) {
    Interface::Draw(painter, DrawWorld);
}

void App::DrawAfresh(Painter& painter, Interface::Afresh way) {
    Interface::DrawAfresh(painter, DrawWorld, way);
}

}  // namespace redoubt
