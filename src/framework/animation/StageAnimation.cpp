/*
 * Gathers the `Animator`s already on its node when it is constructed, and keeps them as layers.
 * Playing or querying a state addresses one layer by index, while parameters, triggers and speed
 * go to all of them. Starts and ends of every layer arrive at the same signals, so a listener is
 * not told which layer they came from.
 */
#include "framework/animation/StageAnimation.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(StageAnimation);

StageAnimation::StageAnimation() {
    for (const auto& component : node.Components()) {
        if (auto* layer = dynamic_cast<Animator*>(component.get())) layers_.push_back(layer);
    }
    for (Animator* layer : layers_) {
        layer->onStart.Connect(*this, std::ref(Start));
        layer->onComplete.Connect(*this, std::ref(Complete));
        layer->onEvent.Connect(
            *this, [this](std::string_view, std::string_view event) { Event(anim.CurrentState(), event); });
    }
}

std::string_view StageAnimation::SetAnimation(std::size_t layer, std::string_view name, float mixTime) {
    // `at` throws for a layer that does not exist, which lets the next line index without a check.
    layers_.at(layer)->Play(name, mixTime);
    return layers_[layer]->CurrentState();
}

bool StageAnimation::IsAnimationCurrent(std::size_t layer, std::string_view name) const {
    return layers_.at(layer)->CurrentState() == name;
}

void StageAnimation::SetBool(std::string_view name, bool value) {
    for (Animator* layer : layers_) layer->SetBool(name, value);
}

void StageAnimation::SetFloat(std::string_view name, float value) {
    for (Animator* layer : layers_) layer->SetFloat(name, value);
}

void StageAnimation::SetTrigger(std::string_view name) {
    for (Animator* layer : layers_) layer->SetTrigger(name);
}

void StageAnimation::SetSpeed(float speed) {
    for (Animator* layer : layers_) layer->SetSpeed(speed);
}

}  // namespace redoubt
