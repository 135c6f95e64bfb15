/*
 * Walks the buttons under every scene root and overwrites their hittable flag by a rule; earlier
 * flags are not remembered.
 */
#include "framework/buttons/ControlAllButton.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"

namespace redoubt {
namespace {

template <class Rule>
void SetHittable(Rule isHittable) {
    for (Node* root : Scenes::Roots()) {
        for (Button* button : root->GetAllInChildren<Button>()) button->SetHittable(isHittable(button->node));
    }
}

}  // namespace

void ControlAllButton::ActiveButton(const Node& button) {
    // Nodes are compared by address, so a node without a button leaves none hittable.
    SetHittable([&button](const Node& node) { return &node == &button; });
}

void ControlAllButton::DeactiveAllButton() {
    SetHittable([](const Node&) { return false; });
}

void ControlAllButton::ActiveAllButton() {
    SetHittable([](const Node&) { return true; });
}

}  // namespace redoubt
