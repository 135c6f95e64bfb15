#include "engine/platform/MainLoop.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <pthread.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// After a longer stall the game is slowed rather than made to catch up.
constexpr double kLongestFrame = 0.25;
constexpr double kMinimisedFrame = 0.1;
/// A frame this close to one step counts as exactly one, or jitter would give frames of none and of two.
constexpr double kSnap = 0.001;

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_SPACE: return Key::Space;
        default: return Key::None;
    }
}

/// SDL reports the first finger as the mouse.
void Translate(const SDL_Event& event, Vec2 pixelsPerPoint) {
    using enum InputEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            Input::Push({PointerMove, Vec2(event.motion.x, event.motion.y) * pixelsPerPoint});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::Push({event.button.state == SDL_PRESSED ? PointerDown : PointerUp,
                         Vec2(event.button.x, event.button.y) * pixelsPerPoint});
            break;
        case SDL_MOUSEWHEEL: Input::Push({.kind = Wheel, .wheel = event.wheel.preciseY}); break;
        case SDL_TEXTINPUT: Input::Push({.kind = Text, .text = event.text.text}); break;
        case SDL_KEYDOWN:
            if (const Key key = KeyOf(event.key.keysym.sym); !event.key.repeat || key == Key::Backspace) {
                Input::Push({.kind = KeyDown, .key = key});
            }
            break;
        default: break;
    }
}

/// Answers false when the game is asked to quit; SDL reports both signals that way too.
bool PollEvents(const Display& display) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        Translate(event, display.PixelSize() / display.WindowSize());
    }
    return true;
}

sigset_t QuitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

/// Tells how long the player waited for the first frame, from the system's own record of the process's start,
/// so that loading the program's libraries counts too. Linux keeps that in hundredths of a second.
void LogFirstFrame() {
    constexpr int kStartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string text;
    std::getline(stat, text);
    // The program's name, the second field, may hold blanks but ends with the last ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 1));
    std::uint64_t startTicks = 0;
    std::string skipped;
    for (int index = 3; index < kStartTimeField; ++index) fields >> skipped;
    fields >> startTicks;
    timespec now{};
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!fields || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return;
    const double seconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
                           static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
    Log::Info(fmt::format("first frame shown {:.2f} s after the start", seconds));
}

/// Ends the process as the signal would, and the processes that this thread started first: SDL shows a box of
/// the desktop's from a process of its own, which would be left on the screen. Only calls that are safe in a
/// signal handler.
void EndWithChildren(int signal) {
    constexpr int kRoom = 512;
    char text[kRoom];
    const int file = open("/proc/thread-self/children", O_RDONLY | O_CLOEXEC);
    const ssize_t length = file >= 0 ? read(file, text, kRoom - 1) : 0;
    if (file >= 0) close(file);
    pid_t child = 0;
    for (ssize_t index = 0; index < length; ++index) {
        if (text[index] >= '0' && text[index] <= '9') {
            child = child * 10 + (text[index] - '0');
        } else if (child > 0) {
            kill(std::exchange(child, 0), SIGTERM);
        }
    }
    if (child > 0) kill(child, SIGTERM);
    std::signal(signal, SIG_DFL);
    raise(signal);
}

double FrameSeconds(const Display& display) {
    if (display.IsMinimised()) return kMinimisedFrame;
    return 1.0 / std::min(display.RefreshRate(), Time::TargetFrameRate());
}

}  // namespace

void MainLoop::HoldQuitSignals() {
    const sigset_t signals = QuitSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void MainLoop::EndOnQuitSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) continue;
        action = {};
        action.sa_handler = EndWithChildren;
        sigaction(signal, &action, nullptr);
    }
    const sigset_t signals = QuitSignals();
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

void MainLoop::Run(Display& display, const std::function<bool(double)>& advance,
                   const std::function<void(Painter&)>& draw) {
    // The display has given SDL its handlers, which take a signal held back meanwhile as a request to quit.
    const sigset_t signals = QuitSignals();
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    auto frameStart = SteadyClock::now();
    auto nextFrame = frameStart;
    bool isShown = false;
    for (double elapsed = Time::kLongestStep; PollEvents(display);) {
        Screen::SetPixelSize(display.PixelSize());
        if (std::abs(elapsed - Time::kLongestStep) < kSnap) elapsed = Time::kLongestStep;
        if (!advance(std::min(elapsed, kLongestFrame))) return;

        if (!display.IsMinimised()) {
            draw(display.BeginFrame(Color{0, 0, 0, 1}));
            display.Present();
            if (!std::exchange(isShown, true)) LogFirstFrame();
        }
        // Where presenting waits for the display, this has nothing left to wait for. Frames keep to a
        // schedule, so that waking late from one sleep doesn't add to the next; after one more than a frame
        // late, the schedule starts again.
        const auto frame = std::chrono::duration_cast<SteadyClock::duration>(Duration(FrameSeconds(display)));
        nextFrame = std::max(nextFrame + frame, SteadyClock::now() - frame);
        std::this_thread::sleep_until(nextFrame);
        const auto now = SteadyClock::now();
        elapsed = Duration(now - std::exchange(frameStart, now)).count();
    }
}

}  // namespace redoubt
