#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

namespace redoubt {

/// A handle to a change that runs by itself, in game time and with `OutQuad` unless told otherwise. A tween
/// goes on while its target is hidden, and ends without a word when the target is destroyed.
///
///     Tween::Scale(node, 1.1f, 0.1f).Ease(EasingType::OutBack).RealTime().Then(Tween::Scale(node, 1, 0.1f));
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int kForever = -1;

    /// Calls `apply` with the eased share of the way, from 0 to 1.
    static Tween Progress(const Object& target, float seconds, std::function<void(float)> apply);
    static Tween Value(const Object& target, float from, float to, float seconds,
                       std::function<void(float)> set);
    /// Calls back after a time, unless the owner is gone.
    static Tween DelayedCall(const Object& owner, float seconds, std::function<void()> callback);

    // These start from where the node is when they begin to move.
    static Tween Move(Node& node, Vec2 position, float seconds);
    static Tween Scale(Node& node, float scale, float seconds);
    static Tween Rotate(Node& node, float degrees, float seconds);
    static Tween Fade(Node& node, float opacity, float seconds);
    /// Moves along a smooth curve through world points, at an even pace before easing.
    static Tween Path(Node& node, const std::vector<Vec2>& points, float seconds);

    /// Ends the target's tweens where they are.
    static void KillAll(const Object& target);
    static void KillEverything();
    static void Step();

    Tween() = default;

    Tween Ease(Easing easing) const;
    Tween Delay(float seconds) const;
    Tween RealTime(bool real = true) const;
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Makes a sequence: `next` waits for this tween, takes its clock and is killed with it. Returns `next`.
    Tween Then(Tween next) const;

    bool IsPlaying() const;
    void Kill() const;
    Wait operator co_await() const {
        return Until([self = *this] { return !self.IsPlaying(); });
    }

private:
    struct State;
    struct List;

    explicit Tween(State& state);
    State* Live() const;

    Handle<Object> state_;
};

}  // namespace redoubt
