#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"

namespace redoubt {

/// Turns the starts, ends and events of its node's animators into callbacks. Each animator written before it
/// is one layer, counted from 0.
class StageAnimation : public Component {
public:
    StageAnimation();

    /// Cross-fades to a state, and returns the layer's state.
    std::string_view SetAnimation(std::size_t layer, std::string_view name, float mixTime);
    bool IsAnimationCurrent(std::size_t layer, std::string_view name) const;

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void SetSpeed(float speed);

    /// Gives the state of layer 0 and the event's name.
    Signal<std::string_view, std::string_view> Event;
    Signal<std::string_view> Start, Complete;

private:
    Animator& anim = Sibling<Animator>();
    std::vector<Animator*> layers_;
};

}  // namespace redoubt
