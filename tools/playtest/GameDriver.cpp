/*
 * Drives an `App` frame by frame and stands in for the player's finger. Input is pushed as events
 * and takes effect through the frames that `WaitUntil` runs, the one place where the game moves
 * on. Widgets are found by matching a pattern against their path, and most calls start the game on
 * demand through `Start`. The display is separate from all this and is opened only when something
 * is drawn.
 */
#include "playtest/GameDriver.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"

namespace redoubt {
namespace {

// Compares from the end: the handler's name first, then the node and its parents up to the root.
// Names in between may be left out, so "PopupEndGame/OnClickBtnClaim" matches a button with that
// handler at any depth below that popup.
bool Matches(const Widget& widget, const std::vector<std::string_view>& pattern) {
    auto wanted = pattern.rbegin();
    const auto see = [&](const std::string& name) {
        if (wanted != pattern.rend() && *wanted == name) ++wanted;
    };
    if (const auto* button = dynamic_cast<const Button*>(&widget)) see(button->handlerName);
    for (const Node* node = &widget.node; node; node = node->Parent()) see(node->Name());
    return wanted == pattern.rend();
}

}  // namespace

GameDriver::GameDriver(AppOptions options, Vec2 windowSize)
    : options_(std::move(options)), windowSize_(windowSize) {
    Open();
}

GameDriver::~GameDriver() = default;

void GameDriver::Open() {
    app_ = std::make_unique<App>(options_);
    Screen::SetPixelSize(windowSize_);
    started_ = false;
}

void GameDriver::Start() {
    // The flag is set before the app starts, so any later call does nothing until `Open` clears
    // it.
    if (!std::exchange(started_, true)) app_->Start();
}

void GameDriver::Quit() {
    display_.reset();
    app_->Quit();
    if (onQuit) onQuit();
}

void GameDriver::Restart(const std::function<void()>& whileClosed) {
    // Read while the old app is still open, so time that was skipped or played carries over into
    // the new one.
    options_.simulatedClock = Clock::Now();
    ++options_.seed;
    Quit();
    // The old app must be gone before `whileClosed` runs and before `Open` builds the next.
    app_.reset();
    if (whileClosed) whileClosed();
    Open();
}

void GameDriver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool GameDriver::WaitUntil(const std::function<bool()>& condition, double mostSeconds) {
    Start();
    // The condition is checked before each frame and once more after the last. 0.4 seconds allow
    // 24 frames; 0 seconds allow none, yet still return true if it already holds.
    for (auto frames = ToInt<std::int64_t>(std::round(mostSeconds / kFrame)); !condition(); --frames) {
        if (frames <= 0) return false;
        app_->Frame(kFrame);
        if (onFrame) onFrame();
    }
    return true;
}

void GameDriver::Skip(double seconds) {
    Clock::Advance(TimeSpan::FromSeconds(seconds));
}

void GameDriver::Press(Vec2 point) {
    // The point is remembered because `Release` takes none and lifts the finger where it last was.
    Input::Push({InputEvent::Kind::PointerDown, pointer_ = point});
    Wait(kFrame);
}

void GameDriver::Move(Vec2 point) {
    Input::Push({InputEvent::Kind::PointerMove, pointer_ = point});
    Wait(kFrame);
}

void GameDriver::Release() {
    Input::Push({InputEvent::Kind::PointerUp, pointer_});
    Wait(kFrame);
}

void GameDriver::Escape() {
    Input::Push({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape});
    Wait(kFrame);
}

bool GameDriver::Tap(std::string_view pattern, int index) {
    const std::vector<Button*> buttons = Buttons(pattern);
    if (index < 0 || index >= std::ssize(buttons)) return false;
    Tap(*buttons[index]);
    return true;
}

void GameDriver::Tap(Widget& widget) {
    // Has to come first, as scrolling moves the centre that is pressed next.
    ScrollView::Reveal(widget);
    Press(Screen::CanvasToPixels() * widget.Centre());
    Release();
}

bool GameDriver::Type(std::string_view text) {
    Start();
    TextInput* field = TextInput::Focused();
    if (field) field->Enter(text);
    return field != nullptr;
}

std::vector<Widget*> GameDriver::Widgets(std::string_view pattern) {
    Start();
    std::vector<Widget*> widgets = Interface::ActiveWidgets();
    if (pattern.empty()) return widgets;
    const std::vector<std::string_view> names = Split(pattern, '/');
    std::erase_if(widgets, [&names](const Widget* widget) { return !Matches(*widget, names); });
    return widgets;
}

std::vector<Button*> GameDriver::Buttons(std::string_view pattern) {
    std::vector<Button*> buttons;
    for (Widget* widget : Widgets(pattern)) {
        if (auto* button = dynamic_cast<Button*>(widget)) buttons.push_back(button);
    }
    return buttons;
}

bool GameDriver::CanTap(std::string_view pattern, int index) {
    const std::vector<Button*> buttons = Buttons(pattern);
    return index < std::ssize(buttons) && IsPressable(*buttons[index]);
}

bool GameDriver::IsPressable(const Button& button) {
    std::vector<std::pair<ScrollView*, float>> offsets;
    for (const Node* above = button.node.Parent(); above; above = above->Parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(above->widget)) offsets.emplace_back(view, view->Offset());
    }
    // Scrolling can be spared when no scroll view encloses the button or a tap reaches it already.
    if (offsets.empty() || button.IsPressable()) return button.IsPressable();

    ScrollView::Reveal(button);
    const bool isPressable = button.IsPressable();
    for (const auto& [view, offset] : offsets) view->SetOffset(offset);
    return isPressable;
}

void GameDriver::Watch(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Wait(kFrame);
        Draw();
    }
}

Display& GameDriver::Screen() {
    if (!display_)
        display_ = std::make_unique<Display>(DisplayOptions{"playtest", windowSize_, /*offscreen=*/true});
    return *display_;
}

FrameCost GameDriver::Draw(const std::string& pngFile) {
    Start();
    // Called to make sure that `display_` exists, which the lines below and `DrawAfresh` use
    // directly.
    Screen();
    if (!pngFile.empty()) {
        // A picture shown for the first time may be rasterised in the background; a shot shows it finished.
        app_->Draw(display_->BeginFrame(Color{0, 0, 0, 1}));
        // A shot is therefore shown twice, and `onDrawn` runs for both passes.
        Show();
        display_->BeginFrame(Color{0, 0, 0, 1}).AwaitPictures();
    }
    app_->Draw(display_->BeginFrame(Color{0, 0, 0, 1}));
    // Saved before `Show`, while the frame is still the one being drawn.
    if (!pngFile.empty()) display_->SavePng(pngFile);
    Show();
    return display_->LastFrame();
}

void GameDriver::DrawAfresh(Interface::Afresh way) {
    app_->DrawAfresh(display_->BeginFrame(Color{0, 0, 0, 1}), way);
}

void GameDriver::Show() {
    if (onDrawn) onDrawn();
    display_->Present();
}

}  // namespace redoubt
