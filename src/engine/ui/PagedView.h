#pragma once

#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"

namespace redoubt {

/// Pages side by side, each as large as the view, that snap into place. A hidden page keeps its place.
class PagedView : public Widget {
public:
    PagedView();

    int Page() const { return page_; }
    int PageCount() const { return static_cast<int>(node.Children().size()); }
    /// Slides there, in real time.
    void GoTo(int page);
    void JumpTo(int page);

    /// Whether the player can turn the pages.
    bool swipeable = Settings().Bool("swipe", false);
    /// Called with the new page when the player has turned one.
    Signal<int> onSwiped;

private:
    void ArrangeChildren() override;
    bool OnDragBegin(Axis axis) override;
    void OnDrag(Vec2, Vec2 moved) override;
    void OnDragEnd(Vec2 velocity) override;
    void Show(float pages);

    int page_ = Settings().Int("page", 0);
    float shown_ = static_cast<float>(page_);
    Tween slide_;
};

}  // namespace redoubt
