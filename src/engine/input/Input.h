#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace redoubt {

NAMED_ENUM(Key, None, Escape, Enter, Backspace, Space);

/// Something the player did, as the window or a script reports it.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Text };

    Kind kind;
    /// For the pointer, in the window's pixels.
    Vec2 point{0, 0};
    /// Notches of the wheel; positive is away from the player.
    float wheel = 0;
    Key key = Key::None;
    std::string text = {};
};

/// The pointer (the mouse, or the first finger) and the keys, as they are during the current step.
class Input {
public:
    static void Push(InputEvent event);
    /// Takes in the waiting events up to the next press, release or key, so that no step misses one.
    static void BeginStep();

    /// On the canvas.
    static Vec2 Pointer();
    static bool PointerHeld();
    static bool PointerWentDown();
    static bool PointerWentUp();
    static float Wheel();

    static bool KeyWentDown(Key key);
    /// Hides this step's key from whoever asks later.
    static void ConsumeKey();
    static const std::string& TypedText();
};

}  // namespace redoubt
