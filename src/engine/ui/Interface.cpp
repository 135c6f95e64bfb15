#include "engine/ui/Interface.h"

#include <algorithm>
#include <glm/common.hpp>
#include <ranges>

#include "engine/core/AppState.h"
#include "engine/graphics/Painter.h"
#include "engine/input/Screen.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/scene/Lifecycle.h"
#include "engine/ui/Arranger.h"

namespace redoubt {
namespace {

/// How far a badge or a glow may reach out of a widget that is skipped for lying outside the clip.
constexpr float kOverhang = 60;

struct Canvases {
    std::vector<Canvas*> bottomUp;
    bool isLaidOut = false;
    std::uint64_t treeVersion = 0;
    Vec2 size{0, 0};
};

Rect Bounds(const Affine& transform, Vec2 size) {
    return Rect::Around(transform.origin, glm::abs(transform.x * size.x) + glm::abs(transform.y * size.y));
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, Vec2{0, 0})};
}

void Gather(Widget& widget, std::vector<Widget*>& all) {
    all.push_back(&widget);
    widget.ForEachChild([&all](Widget& child) { Gather(child, all); });
}

}  // namespace

REGISTER_ELEMENT("canvas", Canvas);

void Canvas::OnEnable() {
    auto& list = AppState<Canvases>().bottomUp;
    list.insert(std::ranges::upper_bound(list, order, {}, &Canvas::order), this);
}

void Canvas::OnDisable() {
    std::erase(AppState<Canvases>().bottomUp, this);
}

void Interface::InvalidateLayout() {
    AppState<Canvases>().isLaidOut = false;
}

void Interface::UpdateLayout() {
    Canvases& canvases = AppState<Canvases>();
    const std::uint64_t treeVersion = AppState<Lifecycle>().TreeVersion();
    if (canvases.isLaidOut && canvases.treeVersion == treeVersion && canvases.size == Screen::CanvasSize())
        return;

    canvases.isLaidOut = true;
    canvases.treeVersion = treeVersion;
    canvases.size = Screen::CanvasSize();
    Arranger::BeginPass();
    for (Canvas* canvas : canvases.bottomUp) Arranger::Place(*canvas, {{0, 0}, canvases.size});
}

void Interface::Draw(Painter& painter) {
    UpdateLayout();
    painter.SetBlend(Blend::normal);
    painter.SetClip(Screen::Viewport());
    for (Canvas* canvas : AppState<Canvases>().bottomUp) {
        Draw(*canvas, {painter, Screen::CanvasToPixels(), Screen::Viewport()});
    }
}

void Interface::Draw(Widget& widget, Brush brush) {
    brush.opacity *= widget.node.opacity;
    brush.transform = brush.transform * widget.node.LocalTransform();
    if (brush.opacity <= 0 || !Bounds(brush.transform, widget.size_ + 2 * kOverhang).Overlaps(brush.clip))
        return;
    if (widget.CurrentLook() != Look::normal) brush.look = widget.CurrentLook();

    brush.painter.SetTransform(brush.transform);
    widget.Paint(brush);

    Brush inside = brush;
    if (widget.clips) {
        inside.clip = Intersection(brush.clip, Bounds(brush.transform, widget.size_));
        brush.painter.SetClip(inside.clip);
    }
    widget.ForEachChild([&inside](Widget& child) { Draw(child, inside); });
    if (widget.clips) brush.painter.SetClip(brush.clip);

    brush.painter.SetTransform(brush.transform);
    widget.PaintOverChildren(brush);
}

Widget* Interface::HitTest(Vec2 point) {
    UpdateLayout();
    if (!Rect{{0, 0}, Screen::CanvasSize()}.Contains(point)) return nullptr;
    for (Canvas* canvas : AppState<Canvases>().bottomUp | std::views::reverse) {
        if (Widget* hit = HitTest(*canvas, point, true)) return hit;
    }
    return nullptr;
}

Widget* Interface::HitTest(Widget& widget, Vec2 pointInParent, bool isHittable) {
    if (widget.node.scale.x == 0 || widget.node.scale.y == 0) return nullptr;
    const Vec2 point = widget.node.LocalTransform().Inverse() * pointInParent;
    const bool isInside = widget.LocalRect().Contains(point);
    if (widget.clips && !isInside) return nullptr;

    isHittable = widget.Hittable().value_or(isHittable);
    for (const auto& child : widget.node.Children() | std::views::reverse) {
        Widget* hit =
            child->widget && child->IsActive() ? HitTest(*child->widget, point, isHittable) : nullptr;
        if (hit) return widget.inert ? &widget : hit;
    }
    return isInside && widget.blocks && isHittable ? &widget : nullptr;
}

std::vector<Widget*> Interface::ActiveWidgets() {
    UpdateLayout();
    std::vector<Widget*> all;
    for (Canvas* canvas : AppState<Canvases>().bottomUp) Gather(*canvas, all);
    return all;
}

}  // namespace redoubt
