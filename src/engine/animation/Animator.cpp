/*
 * Plays clips on a node through a Rig. A clip's time is worked out from a clock, a starting point
 * and a rate, so whatever changes one of these has to rebase through RunFrom. Begin and Hold enter
 * a state, Advance moves it on, fires its events and follows its transitions. Cosmetic states in
 * the world skip Advance and are posed just for drawing. Listeners may change the state in
 * mid-call, which run_ reveals.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Failures.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

/// Steps add up to a little less than their sum; a clip must not take one more for that.
constexpr double kTolerance = 1e-6;

/// A copy of the roster, which listeners may change while it is being stepped.
struct StepList {
    std::vector<Handle<Animator>> animators;
};

const Clip* StateNamedBy(const Attributes& settings, std::string_view attribute, const ClipSet& set) {
    if (!settings.Has(attribute)) return nullptr;
    const Clip* clip = set.Find(settings.Text(attribute));
    if (!clip) settings.Fail(attribute, "is no state of " + set.file);
    return clip;
}

}  // namespace

REGISTER_COMPONENT(Animator);

Animator::Animator()
    : set_(ClipSet::Named(Settings().Text("clips", "common"))),
      rig_(set_, node),
      playOnEnable_(StateNamedBy(Settings(), "play", set_)),
      restOnEnable_(StateNamedBy(Settings(), "rest", set_)),
      speed_(Settings().Float("speed", 1)),
      realTime_(Settings().Bool("realTime", false)) {}

// While disabled, the latest request replaces an earlier one, and its fade is dropped: OnEnable
// begins it with none.
void Animator::Play(std::string_view state, float fadeSeconds) {
    const Clip& clip = set_.Require(state);
    if (IsEnabled()) return Begin(clip, fadeSeconds);
    waiting_ = &clip;
    waitingAtEnd_ = false;
}

void Animator::JumpToEnd(std::string_view state) {
    const Clip& clip = set_.Require(state);
    if (IsEnabled()) return Hold(clip);
    waiting_ = &clip;
    waitingAtEnd_ = true;
}

void Animator::Stop() {
    clip_ = waiting_ = nullptr;
    ++run_;
    stepped_.Leave();
    drawn_.Leave();
}

std::string_view Animator::CurrentState() const {
    const Clip* clip = clip_ ? clip_ : waiting_;
    return clip ? std::string_view(clip->name) : std::string_view();
}

bool Animator::IsPlaying() const {
    return clip_ && !holding_ && (clip_->loop || ClipTime() + kTolerance < clip_->seconds);
}

void Animator::SetSpeed(float speed) {
    speed_ = speed;
    RunFrom(ClipTime());
}

void Animator::SetRealTime(bool realTime) {
    // Read before the switch, because since_ was taken from the old clock and means nothing on the
    // new one.
    const double time = ClipTime();
    realTime_ = realTime;
    RunFrom(time);
}

void Animator::Step() {
    auto& animators = AppState<StepList>().animators;
    animators.clear();
    for (const auto* entry : RosterEntry<Animator, Stepped>::All()) animators.emplace_back(entry->member);
    for (const Handle<Animator>& animator : animators) {
        // A listener called earlier in this loop may have destroyed this animator or stopped it.
        if (animator && animator->clip_) Guarded([&animator] { animator->Advance(); });
    }
}

void Animator::PoseForDrawing() {
    for (const auto* entry : RosterEntry<Animator, Drawn>::All())
        entry->member.Pose(entry->member.ClipTime());
}

void Animator::OnCreate() {
    for (const Node* above = &node; above && !inInterface_; above = above->Parent())
        inInterface_ = above->widget;
}

void Animator::OnEnable() {
    // Taken out first, since Hold calls Stop, which clears waiting_. The rest pose goes on before
    // the state that follows, so nodes which that state doesn't move are at rest.
    const Clip* waiting = std::exchange(waiting_, nullptr);
    if (restOnEnable_) Hold(*restOnEnable_);
    if (waiting) return waitingAtEnd_ ? Hold(*waiting) : Begin(*waiting, 0);
    if (playOnEnable_) Begin(*playOnEnable_, 0);
}

void Animator::Begin(const Clip& clip, float fadeSeconds) {
    Stop();
    clip_ = &clip;
    fadeSeconds_ = fadeSeconds;
    nextEvent_ = 0;
    holding_ = false;
    // The state is complete before onStart is called at the end, as a listener may start another
    // one from there.
    RunFrom(0);
    clip.cosmetic && !inInterface_ ? drawn_.Join() : stepped_.Join();

    rig_.Begin(clip);
    Pose(0);
    onStart(clip.name);
}

void Animator::Hold(const Clip& clip) {
    Stop();
    clip_ = &clip;
    holding_ = true;
    // A held pose needs no steps unless a transition can lead out of it.
    if (!clip.transitions.empty()) stepped_.Join();
    rig_.Pose(clip, clip.seconds, 1);
}

void Animator::Advance() {
    if (TakeTransition() || holding_) return;

    const Clip& clip = *clip_;
    const unsigned run = run_;
    const double time = ClipTime() + kTolerance;
    Pose(time);
    // An event's listener may begin another state. clip and time would then belong to the old one,
    // so the loop ends and the rest is skipped.
    while (run == run_ && nextEvent_ < clip.events.size() && clip.events[nextEvent_].time <= time) {
        onEvent(clip.name, clip.events[nextEvent_++].name);
    }
    // A clip shorter than its fade lasts until the fade is over: 0.2 seconds with a fade of 0.5
    // completes at 0.5.
    if (run != run_ || time < std::max(clip.seconds, fadeSeconds_)) return;

    if (clip.loop) {
        // The overshoot is kept, so that loops don't drift: a clip of 1 second reached at 1.03
        // goes on from 0.03. The fade is cleared, or it would start again with the time.
        RunFrom(std::fmod(time, clip.seconds) - kTolerance);
        nextEvent_ = 0;
        fadeSeconds_ = 0;
    } else {
        // Set before onComplete, so that its listeners find IsPlaying false.
        holding_ = true;
        if (clip.transitions.empty()) stepped_.Leave();
    }
    onComplete(clip.name);
    if (run != run_) return;
    if (clip.loop) return onStart(clip.name);
    if (!clip.next.empty()) Begin(set_.Require(clip.next), 0);
}

void Animator::Pose(double time) {
    const double within = clip_->loop ? std::fmod(time, clip_->seconds) : time;
    // A quarter of the way through the fade, the clip has a weight of 0.25; without a fade it has
    // full weight at once.
    const float weight = fadeSeconds_ > 0 ? Clamp01(static_cast<float>(time) / fadeSeconds_) : 1;
    rig_.Pose(*clip_, static_cast<float>(std::max(within, 0.0)), weight);
}

bool Animator::TakeTransition() {
    // The first transition that matches wins. A parameter that was never set counts as unset, so
    // it satisfies a negated condition.
    for (const Clip::Transition& transition : clip_->transitions) {
        const auto parameter = parameters_.find(transition.parameter);
        const bool isSet = parameter != parameters_.end() && parameter->second.value != 0;
        if (isSet != transition.whenSet) continue;
        // Cleared before Begin, whose onStart listeners may set the trigger anew.
        if (isSet && parameter->second.isTrigger) parameter->second.value = 0;
        Begin(set_.Require(transition.state), 0);
        return true;
    }
    return false;
}

void Animator::SetParameter(std::string_view name, Parameter parameter) {
    const auto known = parameters_.find(name);
    (known != parameters_.end() ? known : parameters_.emplace(name, parameter).first)->second = parameter;
    // The clip's speed may hang on this parameter. ClipTime still uses the old rate here, so the
    // clip goes on from where it is without a jump.
    RunFrom(ClipTime());
}

void Animator::RunFrom(double time) {
    baseTime_ = time;
    since_ = Clock();
    rate_ = speed_;
    if (clip_ && !clip_->speedParameter.empty()) {
        const auto parameter = parameters_.find(clip_->speedParameter);
        if (parameter != parameters_.end()) rate_ *= parameter->second.value;
    }
    // A speed of 2 with a parameter of 0.5 gives a rate of 1. A negative product stops the clip
    // instead of running it backwards.
    rate_ = std::max(rate_, 0.0);
}

double Animator::Clock() const {
    return realTime_ ? Time::RealNow() : Time::Now();
}

}  // namespace redoubt
