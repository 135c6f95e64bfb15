#include "framework/panels/UIPanel.h"

#include "framework/panels/PanelAnim.h"

namespace redoubt {

UIPanel::UIPanel() : panelAnimator(node.Get<PanelAnim>()) {
    if (panelAnimator) panelAnimator->Setup(*this);
    const Node* close = node.Find("btn_close");
    if (Button* button = close ? close->Get<Button>() : nullptr; button && button->handlerName.empty()) {
        Bind(*button, "Close", &UIPanel::Close);
    }
}

void UIPanel::Close() {
    // A second tap while the panel leaves must not buy or claim again.
    widget_.inert = true;
    OnDisappear();
    if (!panelAnimator || panelAnimator->animOut == AnimOutType::None) Hide();
}

void UIPanel::Hide() {
    node.SetActive(false);
}

void UIPanel::OnAppear() {
    widget_.inert = false;
    if (panelAnimator) panelAnimator->StartAnimIn();
    if (!std::exchange(isListening_, true)) RegisterEvent();
}

void UIPanel::OnDisappear() {
    if (panelAnimator) panelAnimator->StartAnimOut();
    StopListening();
}

void UIPanel::StopListening() {
    if (std::exchange(isListening_, false)) UnregisterEvent();
}

}  // namespace redoubt
