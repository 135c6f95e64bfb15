#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Widget.h"
#include "support/EngineTest.h"

namespace redoubt {

/// A bare engine whose window is exactly the canvas, with a finger to use on it.
class InterfaceTest : public EngineTest {
protected:
    template <class T = Widget>
    T& Named(std::string_view name) {
        return root.Require(name).As<T>();
    }

    static void Send(InputEvent event) {
        Input::Push(std::move(event));
        Engine::Step();
    }
    static void Drag(Vec2 from, Vec2 to) {
        constexpr int kMoves = 10;
        Send({InputEvent::Kind::PointerDown, from});
        for (int i = 1; i <= kMoves; ++i)
            Send({InputEvent::Kind::PointerMove, Lerp(from, to, 1.0f * i / kMoves)});
        Send({InputEvent::Kind::PointerUp, to});
    }
    void Tap(std::string_view name) { Drag(Named(name).Centre(), Named(name).Centre()); }
};

}  // namespace redoubt
