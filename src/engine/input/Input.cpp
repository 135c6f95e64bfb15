/*
 * Turns a queue of reported events into the pointer and keys as they stand during one step. Push
 * only queues; BeginStep clears what belonged to the last step and applies events in order until
 * one fills the new step. The readers answer from that state until the next BeginStep.
 */
#include "engine/input/Input.h"

#include <deque>

#include "engine/core/AppState.h"
#include "engine/input/Screen.h"

namespace redoubt {
namespace {

/// What lasts for one step only.
struct Edges {
    bool wentDown = false, wentUp = false;
    float wheel = 0;
    Key key = Key::None;
    std::string text;

    // Moves and wheel turns do not fill a step: two turns of 1 followed by a press give one step
    // with a wheel of 2 and the press.
    bool IsFull() const { return wentDown || wentUp || key != Key::None || !text.empty(); }
};

struct State {
    std::deque<InputEvent> waiting;
    Vec2 pointer{0, 0};
    bool held = false;
    Edges edges;
};

State& Current() {
    return AppState<State>();
}

void Apply(const InputEvent& event, State& state) {
    using enum InputEvent::Kind;
    switch (event.kind) {
        // A second press while held is no edge, so it does not end the step.
        case PointerDown: state.edges.wentDown = !std::exchange(state.held, true); break;
        case PointerUp: state.edges.wentUp = std::exchange(state.held, false); break;
        case PointerMove: break;
        case Wheel: state.edges.wheel += event.wheel; return;
        case KeyDown: state.edges.key = event.key; return;
        case Text: state.edges.text = event.text; return;
    }
    // Wheel, key and text events have returned by now and leave the pointer where it was.
    state.pointer = Screen::CanvasToPixels().Inverse() * event.point;
}

}  // namespace

void Input::Push(InputEvent event) {
    Current().waiting.push_back(std::move(event));
}

void Input::BeginStep() {
    State& state = Current();
    state.edges = {};
    for (; !state.waiting.empty() && !state.edges.IsFull(); state.waiting.pop_front()) {
        Apply(state.waiting.front(), state);
    }
}

// clang-format off
Vec2 Input::Pointer() { return Current().pointer; }
bool Input::PointerHeld() { return Current().held; }
bool Input::PointerWentDown() { return Current().edges.wentDown; }
bool Input::PointerWentUp() { return Current().edges.wentUp; }
float Input::Wheel() { return Current().edges.wheel; }
bool Input::KeyWentDown(Key key) { return Current().edges.key == key; }
void Input::ConsumeKey() { Current().edges.key = Key::None; }
const std::string& Input::TypedText() { return Current().edges.text; }
// clang-format on

}  // namespace redoubt
