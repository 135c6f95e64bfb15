#pragma once

#include <string>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Sdl.h"

namespace redoubt {

struct DisplayOptions {
    std::string title;
    /// In the desktop's units. A window that the desktop has no room for opens smaller, in the same shape.
    Vec2 size{540, 960};
    /// Draws with no window and no desktop.
    bool offscreen = false;
};

/// The game's window and the frames drawn in it. What fails throws an error that says why.
class Display {
public:
    explicit Display(const DisplayOptions& options);

    Vec2 PixelSize() const;
    /// In the units of pointer events, which are larger than pixels on a dense screen.
    Vec2 WindowSize() const;
    /// Frames a second; 60 when the screen doesn't say.
    int RefreshRate() const;
    bool IsMinimised() const;

    Painter& BeginFrame(Color clear);
    /// The frame drawn so far. Call these two before `Present`.
    Bitmap Capture();
    void SavePng(const std::string& path);
    /// Shows the frame, and waits for the screen where its driver can.
    void Present();
    /// What the last frame asked of the renderer.
    FrameCost LastFrame() const { return lastFrame_; }

    /// Tells the player something in a box of the desktop's, if there is a desktop. Needs no `Display`.
    static void ShowMessage(const std::string& title, const std::string& text);

private:
    /// SDL's video system, running for as long as this lives.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video_;
    SdlPointer<SDL_Window> window_;
    SdlPointer<SDL_Renderer> renderer_;
    Painter painter_;
    bool offscreen_;
    FrameCost lastFrame_;
};

}  // namespace redoubt
