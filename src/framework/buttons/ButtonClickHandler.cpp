/*
 * Ties the layout tag `button` to a `Button` and its click handler, and tweens the node's scale on
 * press and release.
 */
#include "framework/buttons/ButtonClickHandler.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"

namespace redoubt {
namespace {

constexpr float kScaleDuration = 0.1f;

const bool kRegistered = ComponentTypes::Register("button", [](Node& node, const Attributes& settings) {
    // The button goes first, because the handler looks it up as a sibling while being constructed.
    node.AddWith<Button>(settings);
    node.AddWith<ButtonClickHandler>(settings);
});

}  // namespace

void ButtonClickHandler::OnCreate() {
    btn.onDown.Connect(*this, [this] {
        AudioManager::PlaySoundStatic("click_ui");
        ScaleTo(_scaleUp);
    });
    btn.onUp.Connect(*this, [this] { ScaleTo(_scale); });
}

void ButtonClickHandler::ScaleTo(float scale) {
    // A release within 0.1 s would otherwise leave two tweens pulling at the scale.
    _scaleTween.Kill();
    // Real time, or a button that pauses the game would stay swollen.
    _scaleTween = Tween::Scale(node, scale, kScaleDuration).RealTime();
}

}  // namespace redoubt
