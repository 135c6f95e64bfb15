#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "engine/core/Math.h"
#include "engine/graphics/FrameCost.h"

namespace redoubt {

class Button;
class Display;
class Widget;

/// Plays the real game without a window, on a simulated clock, as fast as it can.
///
/// A pattern is names joined by "/" that must all appear, in order, in a widget's path; for a button, its
/// handler's name counts as the last of the path.
class GameDriver {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// Opens the save. The game starts with the first thing that needs it to, so the store can be prepared.
    GameDriver(AppOptions options, Vec2 windowSize);
    ~GameDriver();

    void Start();
    /// Quits as closing the window does. Nothing may be asked of the driver afterwards.
    void Quit();
    /// Quits in order and opens the save again, at the same time of day. `whileClosed` runs in between.
    void Restart(const std::function<void()>& whileClosed = {});

    void Wait(double seconds);
    /// Runs frames until the condition holds; false when it still doesn't after that many seconds.
    bool WaitUntil(const std::function<bool()>& condition, double mostSeconds);
    /// Moves the device's clock alone.
    void Skip(double seconds);

    // In window pixels; each runs one frame.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Escape();

    /// Taps the centre of the matching button of that index, whatever covers it. False when there is none.
    bool Tap(std::string_view pattern, int index = 0);
    void Tap(Widget& widget);
    /// Replaces the text of the focused field. False when there is none.
    bool Type(std::string_view text);

    /// The active widgets that match, in drawing order.
    std::vector<Widget*> Widgets(std::string_view pattern);
    std::vector<Button*> Buttons(std::string_view pattern);
    /// Whether a tap would reach the button once it is scrolled into view. Leaves the scrolling as it was.
    static bool IsPressable(const Button& button);
    /// Whether the Nth button that matches is there and a tap would reach it.
    bool CanTap(std::string_view pattern, int index = 0);

    /// Draws one frame off screen and, given a file's name, writes it there as a PNG. Returns what the frame
    /// asked of the renderer.
    FrameCost Draw(const std::string& pngFile = "");
    /// Draws the frame that `Draw` is drawing once more, over it, all of it piece by piece; from `onDrawn`.
    void DrawAfresh(Interface::Afresh way);
    /// Runs and draws that many frames, as they are while a player watches the screen.
    void Watch(int frames);
    /// What `Draw` draws on, opened with the first frame.
    Display& Screen();

    /// Called after every frame, once its changes are saved.
    std::function<void()> onFrame;
    /// Called once the game has quit and saved its last changes, before it closes.
    std::function<void()> onQuit;
    /// Called for every frame that `Draw` draws, before it is shown.
    std::function<void()> onDrawn;

private:
    void Open();
    void Show();

    AppOptions options_;
    Vec2 windowSize_;
    Vec2 pointer_{0, 0};
    std::unique_ptr<App> app_;
    std::unique_ptr<Display> display_;
    bool started_ = false;
};

}  // namespace redoubt
