/*
 * Runs animations and delayed calls as entries of one list in the app state. `Progress` adds an
 * entry, and the other factories build on it; a `Tween` is only a handle, whose setters do nothing
 * once the entry is over. `Step` advances each running entry, which eases its share of time and
 * passes it to `apply`. Ending or killing an entry just marks it, and `Step` removes the marked
 * ones after its loop.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <optional>

#include "engine/core/Failures.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

constexpr double kTolerance = 1e-6;
constexpr int kPathSubdivisions = 10;

template <class T>
Tween TweenField(Node& node, T Node::*field, T to, float seconds) {
    // The start value is read at the first call, not at creation, so a delayed or chained tween
    // sets out from where the node is by then.
    return Tween::Progress(node, seconds, [&node, field, to, from = std::optional<T>()](float t) mutable {
        if (!from) from = node.*field;
        node.*field = Lerp(*from, to, t);
    });
}

}  // namespace

struct Tween::State : Object {
    void Advance() {
        const float delta = realTime ? Time::RealDelta() : Time::Delta();
        elapsed += delta;
        // Nothing is applied while the clock stands still or a delay, held as negative `elapsed`,
        // is running.
        if (delta == 0 || elapsed < 0) return;

        // The tolerance keeps rounding in the summed steps from costing an extra step at the end.
        // A zero length counts as all loops done.
        const double cycles = seconds > 0 ? (elapsed + kTolerance) / seconds : loops;
        const bool done = loops != kForever && cycles >= loops;
        // With 0.5 s and three loops, 0.8 s elapsed makes 1.6 cycles: cycle 1, `t` 0.6, or 0.4 on
        // the way back of a yoyo. When done, `t` is exactly 1, however far the step overshot.
        const int cycle = done ? loops - 1 : ToInt(cycles);
        const float t = done ? 1 : static_cast<float>(cycles - cycle);
        if (apply) apply(easing(loop == Loop::Yoyo && cycle % 2 == 1 ? 1 - t : t));
        // `apply` may have killed this tween, in which case `onComplete` must not run.
        if (!done || ended) return;

        ended = true;
        // Released at once, because `Step` ends a held tween whose predecessor no longer plays.
        if (State* following = next.Live()) following->held = false;
        if (onComplete) onComplete();
    }

    Handle<const Object> target;
    double seconds = 0, elapsed = 0;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    Easing easing;
    int loops = 1;
    Loop loop = Loop::Restart;
    Tween previous, next;
    bool realTime = false, held = false, ended = false;
};

struct Tween::List {
    // Held by pointer so that an entry stays in place when a callback adds tweens and the vector
    // grows in the middle of a step.
    std::vector<std::unique_ptr<State>> all;
};

Tween::Tween(State& state) : state_(state) {}

Tween::State* Tween::Live() const {
    auto* state = static_cast<State*>(state_.Get());
    return state && !state->ended && state->target ? state : nullptr;
}

Tween Tween::Progress(const Object& target, float seconds, std::function<void(float)> apply) {
    State& state = *AppState<List>().all.emplace_back(std::make_unique<State>());
    state.target = target;
    state.seconds = seconds;
    state.apply = std::move(apply);
    return Tween(state);
}

Tween Tween::Value(const Object& target, float from, float to, float seconds,
                   std::function<void(float)> set) {
    return Progress(target, seconds, [from, to, set = std::move(set)](float t) { set(Lerp(from, to, t)); });
}

Tween Tween::DelayedCall(const Object& owner, float seconds, std::function<void()> callback) {
    return Progress(owner, seconds, {}).OnComplete(std::move(callback));
}

Tween Tween::Move(Node& node, Vec2 position, float seconds) {
    return TweenField(node, &Node::position, position, seconds);
}

Tween Tween::Scale(Node& node, float scale, float seconds) {
    return TweenField(node, &Node::scale, Vec2{scale, scale}, seconds);
}

Tween Tween::Rotate(Node& node, float degrees, float seconds) {
    return TweenField(node, &Node::rotation, degrees, seconds);
}

Tween Tween::Fade(Node& node, float opacity, float seconds) {
    return TweenField(node, &Node::opacity, opacity, seconds);
}

Tween Tween::Path(Node& node, const std::vector<Vec2>& points, float seconds) {
    const int pieces = (static_cast<int>(points.size()) - 1) * kPathSubdivisions;
    // `points` must not be empty. A single point makes no pieces, and the node stays on it.
    std::vector<Vec2> line{points.front()};
    float length = 0;
    for (int i = 1; i <= pieces; ++i) {
        line.push_back(Spline(points, static_cast<float>(i) / static_cast<float>(pieces)));
        length += glm::distance(line[i - 1], line[i]);
    }
    return Progress(node, seconds, [&node, line = std::move(line), length](float t) {
        // Some easings, such as `InBack`, dip below 0; the path has nothing before its start.
        // Measuring by length keeps the speed even where points are unevenly spaced.
        float left = std::max(t, 0.0f) * length;
        std::size_t i = 0;
        // With pieces of length 2 and 5 to go, two pieces are used up and 1 is left on the third.
        // The walk stops at the last piece.
        for (; i + 2 < line.size() && left > glm::distance(line[i], line[i + 1]); ++i) {
            left -= glm::distance(line[i], line[i + 1]);
        }
        node.SetWorldPosition(MoveTowards(line[i], line[std::min(i + 1, line.size() - 1)], left));
    });
}

void Tween::KillAll(const Object& target) {
    for (const auto& state : AppState<List>().all) {
        if (state->target == &target) state->ended = true;
    }
}

void Tween::KillEverything() {
    for (const auto& state : AppState<List>().all) state->ended = true;
}

void Tween::Step() {
    auto& all = AppState<List>().all;
    // The count is fixed beforehand, so tweens started by callbacks wait for the next step.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        State& state = *all[i];
        if (!state.target || (state.held && !state.previous.IsPlaying())) state.ended = true;
        if (state.ended || state.held) continue;
        try {
            state.Advance();
        } catch (const std::exception& error) {
            // A tween that throws is ended, so it fails once and not at every step, and the others
            // go on.
            state.ended = true;
            Failures::Record(error);
        }
    }
    std::erase_if(all, [](const auto& state) { return state->ended; });
}

Tween Tween::Ease(Easing easing) const {
    if (State* state = Live()) state->easing = std::move(easing);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    // A held tween doesn't advance, so its delay starts to count only when its predecessor
    // completes.
    if (State* state = Live()) state->elapsed = -seconds;
    return *this;
}

Tween Tween::RealTime(bool real) const {
    if (State* state = Live()) state->realTime = real;
    return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
    if (State* state = Live()) {
        state->loops = count;
        state->loop = loop;
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (State* state = Live()) state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Then(Tween next) const {
    State* first = Live();
    State* second = next.Live();
    // If the first is already over, `next` isn't held and plays right away.
    if (!first || !second) return next;
    first->next = next;
    second->previous = *this;
    second->held = true;
    second->realTime = first->realTime;
    return next;
}

bool Tween::IsPlaying() const {
    return Live() != nullptr;
}

void Tween::Kill() const {
    State* state = Live();
    if (!state) return;
    // Marked before going on to the neighbours: they link back here, and the mark is what stops
    // the recursion. The whole chain ends, without its callbacks.
    state->ended = true;
    state->previous.Kill();
    state->next.Kill();
}

}  // namespace redoubt
