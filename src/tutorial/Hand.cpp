/*
 * Points at a node until the caller's condition holds or the node is gone or inactive, stepping
 * aside while a popup is shown. Action decides when the hand is up, and OnLateUpdate keeps it on
 * the target as layout and scrolling move it.
 */
#include "tutorial/Hand.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/ScrollView.h"
#include "framework/buttons/ControlAllButton.h"
#include "framework/panels/Board_UIs.h"

namespace redoubt {

REGISTER_COMPONENT(Hand);

Routine Hand::Action(Handle<Node> obj, std::function<bool()> condition) {
    const auto isOver = [&] { return condition() || !obj || !obj->IsActiveInTree(); };
    while (!isOver()) {
        Show(*obj);
        co_await Until([&] { return isOver() || Gui().IsPopupShown(); });
        Hide();
        co_await Until([] { return !Gui().IsPopupShown(); });
    }
}

void Hand::Show(const Node& obj) {
    target_ = obj.widget;
    node.SetActive(true);
    ControlAllButton::ActiveButton(obj);
}

void Hand::Hide() {
    ControlAllButton::ActiveAllButton();
    node.SetActive(false);
}

void Hand::OnLateUpdate() {
    if (!target_) return;
    // Scrolls first, so that the centre read next is the final one.
    ScrollView::Reveal(*target_);
    const Vec2 centre = target_->Centre();

    if (const Vec2 size = target_->Size() + 2 * margin_; size != frame_.Size()) {
        frame_.SetWidth(size.x);
        frame_.SetHeight(size.y);
    }
    frame_.SetCentre(centre);
    handGraphic.SetCentre(centre);
    // Sets the tip in from the target's right end, but clear of the canvas edge. A width of 200
    // with tipFromEnd_ 20 gives 80.
    const float tipX =
        std::min(target_->Size().x / 2 - tipFromEnd_, Screen::CanvasSize().x - roomRight_ - centre.x);
    tip_.position.x = std::max(0.0f, tipX);
    // Flips the hand upward when too little room is left below.
    handGraphic.node.scale.y = centre.y + roomBelow_ > Screen::CanvasSize().y ? -1 : 1;
}

}  // namespace redoubt
