/*
 * Shows a row of pages through a clipped window and slides between them. `page_` is the whole page
 * being headed for, while `shown_` is the fractional position on view. A slide or a drag changes
 * `shown_` through `Show`, which asks for a new layout, and the layout then shifts the pages by
 * it.
 */
#include "engine/ui/PagedView.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/Interface.h"

namespace redoubt {
namespace {

constexpr float kSlideSeconds = 0.3f;
/// A swipe counts as far as it would have gone in this many more seconds.
constexpr float kFlingSeconds = 0.25f;

}  // namespace

REGISTER_ELEMENT("pages", PagedView);

PagedView::PagedView() {
    clips = true;
    blocks = swipeable;
}

void PagedView::GoTo(int page) {
    // The inner `max` keeps the range valid when there are no pages; the page is then 0.
    page_ = std::clamp(page, 0, std::max(0, PageCount() - 1));
    slide_.Kill();
    slide_ =
        Tween::Value(*this, shown_, static_cast<float>(page_), kSlideSeconds, [this](float at) { Show(at); })
            .Ease(EasingType::OutCubic)
            .RealTime();
}

void PagedView::JumpTo(int page) {
    // Borrows the clamping from `GoTo`, then stops the slide that it has just begun.
    GoTo(page);
    slide_.Kill();
    Show(static_cast<float>(page_));
}

void PagedView::ArrangeChildren() {
    Rect rect = InnerRect();
    const float pitch = LocalRect().size.x;
    // With a pitch of 400 and `shown_` at 1.5, the first three pages start at -600, -200 and 200
    // from the inner edge.
    rect.min.x -= shown_ * pitch;
    for (const auto& page : node.Children()) {
        if (page->widget && page->IsActive()) Arranger::Place(*page->widget, rect);
        rect.min.x += pitch;
    }
}

bool PagedView::OnDragBegin(Axis axis) {
    if (!swipeable || axis != kHorizontal || PageCount() < 2) return false;
    slide_.Kill();
    return true;
}

void PagedView::OnDrag(Vec2, Vec2 moved) {
    Show(std::clamp(shown_ - moved.x / LocalRect().size.x, 0.0f, static_cast<float>(PageCount() - 1)));
}

void PagedView::OnDragEnd(Vec2 velocity) {
    const int before = page_;
    const int nearest = ToInt(std::round(shown_ - velocity.x * kFlingSeconds / LocalRect().size.x));
    // In a view 400 wide, letting go at 1.3 with velocity -400 gives 1.55, hence page 2. However
    // hard the fling, it turns one page at most.
    GoTo(std::clamp(nearest, before - 1, before + 1));
    if (page_ != before) onSwiped(page_);
}

void PagedView::Show(float pages) {
    shown_ = pages;
    Interface::InvalidateLayout();
}

}  // namespace redoubt
