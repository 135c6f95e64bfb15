#include "engine/graphics/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace redoubt {
namespace {

constexpr std::string_view kIcon = "ui/emblem";
constexpr int kIconSize = 128;
constexpr int kSmallestSide = 240;
constexpr int kUsualRefreshRate = 60;
/// The share of the desktop's height that a new window may take, leaving room for its frame.
constexpr float kTallestShare = 0.92f;

SdlPointer<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
    SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
    RequireSdl(surface != nullptr, "create a surface");
    return surface;
}

Vec2 FitDesktop(Vec2 size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    return size * std::min(1.0f, static_cast<float>(desktop.h) * kTallestShare / size.y);
}

SdlPointer<SDL_Window> OpenWindow(const DisplayOptions& options) {
    const Vec2 size = options.offscreen ? options.size : FitDesktop(options.size);
    SdlPointer<SDL_Window> window(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(size.x),
                         ToInt(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    RequireSdl(window != nullptr, "open a window");
    if (options.offscreen) return window;

    SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
    Bitmap icon = Picture::Named(kIcon).Rasterise(kIconSize);
    SDL_SetWindowIcon(window.get(), SurfaceOver(icon).get());
    return window;
}

SdlPointer<SDL_Renderer> OpenRenderer(SDL_Window& window, bool vsync) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SdlPointer<SDL_Renderer> renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
    RequireSdl(renderer != nullptr, "draw with OpenGL");
    return renderer;
}

}  // namespace

Display::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would take SIGINT and SIGTERM as a request to quit, which only the game's window answers: the
        // tools that draw off screen end on them as programs do.
        SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    RequireSdl(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "reach a display");

    // With no desktop, SDL falls back on a driver that shows nothing. The game would run unseen.
    const bool fellBack =
        !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (fellBack) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Can't open a window: there is no desktop to show it on");
    }
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(const DisplayOptions& options)
    : video_(options.offscreen),
      window_(OpenWindow(options)),
      renderer_(OpenRenderer(*window_, !options.offscreen)),
      painter_(*renderer_),
      offscreen_(options.offscreen) {}

Vec2 Display::PixelSize() const {
    glm::ivec2 size{0, 0};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

Vec2 Display::WindowSize() const {
    glm::ivec2 size{0, 0};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

int Display::RefreshRate() const {
    SDL_DisplayMode mode;
    const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0;
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

bool Display::IsMinimised() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Painter& Display::BeginFrame(Color clear) {
    painter_.Clear(clear);
    return painter_;
}

Bitmap Display::Capture() {
    painter_.Flush();
    const glm::ivec2 size = PixelSize();
    Bitmap frame(size.x, size.y);
    const int failed = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                            frame.pixels.data(), size.x * 4);
    RequireSdl(failed == 0, "read the frame");
    for (Pixel& pixel : frame.pixels) pixel.a = SDL_ALPHA_OPAQUE;
    return frame;
}

void Display::SavePng(const std::string& path) {
    Bitmap frame = Capture();
    RequireSdl(IMG_SavePNG(SurfaceOver(frame).get(), path.c_str()) == 0, "write " + path);
}

void Display::Present() {
    lastFrame_ = painter_.EndFrame();
    if (offscreen_) {
        // No screen asks for the frame, so the driver would put off drawing it. Reading a pixel makes it
        // finish.
        const SDL_Rect corner{0, 0, 1, 1};
        Pixel pixel;
        SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }
    SDL_RenderPresent(renderer_.get());
}

void Display::ShowMessage(const std::string& title, const std::string& text) {
    // On X11 the box needs the server's core fonts, which some desktops lack.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr) != 0)
        Log::Error(std::string("no message box could be shown: ") + SDL_GetError());
}

}  // namespace redoubt
