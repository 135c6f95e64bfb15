#pragma once

#include <string_view>

#include "engine/animation/Rig.h"
#include "engine/core/Roster.h"
#include "engine/core/Signal.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"

namespace redoubt {

/// Moves its node and those below it through named states, which docs/world.md describes.
///
///     <Animator clips="battle/side_menu" rest="Close" realTime="true"/>
class Animator : public Component {
public:
    Animator();

    /// Starts a state from its beginning, easing out of the present pose over `fadeSeconds`. While the node
    /// is hidden, the state waits for it to be shown. An unknown state is an `AssetError`.
    void Play(std::string_view state, float fadeSeconds = 0);
    /// Takes a state's last pose at once, without its events.
    void JumpToEnd(std::string_view state);
    /// Leaves the nodes as they are, in no state.
    void Stop();

    /// The state being played, or whose last pose is being held; empty when there is none.
    std::string_view CurrentState() const;
    const ClipSet& Clips() const { return set_; }
    bool IsPlaying() const;

    void SetSpeed(float speed);
    void SetRealTime(bool realTime);

    // The parameters that states name. A trigger is a flag that the transition it causes clears.
    void SetTrigger(std::string_view name) { SetParameter(name, {1, true}); }
    void SetBool(std::string_view name, bool value) { SetParameter(name, {value ? 1.0f : 0.0f, false}); }
    void SetFloat(std::string_view name, float value) { SetParameter(name, {value, false}); }

    /// Advances every animator whose state may matter to the game.
    static void Step();
    /// Poses the cosmetic states of the world, which cost nothing while nothing is drawn.
    static void PoseForDrawing();

    /// These two give the state's name, at each round of a loop too. A cosmetic state in the world has no
    /// end.
    Signal<std::string_view> onStart, onComplete;
    /// Gives the names of the state and of the event.
    Signal<std::string_view, std::string_view> onEvent;

private:
    struct Parameter {
        float value;
        bool isTrigger;
    };
    struct Stepped;
    struct Drawn;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Begin(const Clip& clip, float fadeSeconds);
    void Hold(const Clip& clip);
    void Advance();
    void Pose(double time);
    bool TakeTransition();
    void SetParameter(std::string_view name, Parameter parameter);
    /// Makes the clip's time run on from `time`, at the present speed and on the present clock.
    void RunFrom(double time);
    double Clock() const;
    double ClipTime() const { return baseTime_ + (Clock() - since_) * rate_; }

    const ClipSet& set_;
    Rig rig_;
    const Clip* playOnEnable_;
    const Clip* restOnEnable_;
    float speed_;
    bool realTime_;
    bool inInterface_ = false;
    TextMap<Parameter> parameters_;

    const Clip* clip_ = nullptr;
    const Clip* waiting_ = nullptr;
    bool waitingAtEnd_ = false;
    double baseTime_ = 0, since_ = 0, rate_ = 1;
    float fadeSeconds_ = 0;
    std::size_t nextEvent_ = 0;
    bool holding_ = false;
    /// Changes with the state, which tells whoever called a listener that the listener has taken over.
    unsigned run_ = 0;

    RosterEntry<Animator, Stepped> stepped_{*this};
    RosterEntry<Animator, Drawn> drawn_{*this};
};

}  // namespace redoubt
