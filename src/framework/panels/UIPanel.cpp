/*
 * Takes a panel from showing to hiding. Enabling it runs OnAppear, which clears the closing state,
 * starts the animation in and registers for events; Close makes the widget inert, starts the
 * animation out and unregisters. With no animation out to wait for, Close hides the node itself.
 */
#include "framework/panels/UIPanel.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/panels/PanelAnim.h"

namespace redoubt {
namespace {

/// Real time in which a popup that came up by itself takes no press.
constexpr double kDeafSeconds = 0.4;

}  // namespace

UIPanel::UIPanel() : panelAnimator(node.Get<PanelAnim>()) {
    if (panelAnimator) panelAnimator->Setup(*this);
    const Node* close = node.Find("btn_close");
    if (Button* button = close ? close->Get<Button>() : nullptr; button && button->handlerName.empty()) {
        Bind(*button, "Close", &UIPanel::Close);
    }
}

void UIPanel::Close() {
    // A second tap while the panel leaves must not buy or claim again.
    isClosing_ = widget_.inert = true;
    OnDisappear();
    if (!panelAnimator || panelAnimator->animOut == AnimOutType::None) Hide();
}

void UIPanel::Hide() {
    node.SetActive(false);
}

bool UIPanel::IsMainScreen() const {
    return GetId() == UiPanelType::ScreenMainMenu || GetId() == UiPanelType::ScreenGamePlay;
}

void UIPanel::OnAppear() {
    isClosing_ = widget_.inert = false;
    if (!IsMainScreen() && !Button::IsClicking()) Run(HoldOffPresses());
    if (panelAnimator) panelAnimator->StartAnimIn();
    // The exchange lets only the first of several showings register, until StopListening resets
    // the flag.
    if (!std::exchange(isListening_, true)) RegisterEvent();
}

void UIPanel::OnDisappear() {
    if (panelAnimator) panelAnimator->StartAnimOut();
    StopListening();
}

Routine UIPanel::HoldOffPresses() {
    widget_.inert = true;
    co_await RealSeconds(kDeafSeconds);
    co_await Until([] { return !Input::PointerHeld(); });
    // Takes the closing state rather than plain false, so that a panel closed during the wait
    // stays inert.
    widget_.inert = isClosing_;
}

void UIPanel::StopListening() {
    if (std::exchange(isListening_, false)) UnregisterEvent();
}

}  // namespace redoubt
