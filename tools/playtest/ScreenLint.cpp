/*
 * Checks the texts on the screen in one pass over the active widgets. Each label on show is shrunk
 * to the box of its letters, then held against the smallest size and the surface around it. One
 * that isn't hidden is also compared with the labels kept so far, then kept itself.
 */
#include "playtest/ScreenLint.h"

#include <fmt/core.h>

#include <glm/common.hpp>

#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/language/LanguageManager.h"

namespace redoubt {
namespace {

constexpr float kSmallestReadable = 23;
/// Line boxes are taller than their letters, so they may touch.
constexpr Vec2 kLeeway{2, 8};

struct ShownText {
    Label* label;
    Rect rect;
};

// Takes the leeway off both sides: at scale 1, a text box of 100 by 40 becomes 96 by 24 around the
// same centre. The absolute value allows for mirrored labels, and the clamp for boxes smaller than
// the leeway.
Rect InkOf(Label& label) {
    const Rect rect = label.TextRect();
    const Affine transform = label.node.WorldTransform();
    const Vec2 size = glm::abs(transform.Vector(rect.size)) - 2.0f * kLeeway;
    return Rect::Around(transform * rect.Centre(), glm::max(size, Vec2{0, 0}));
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.Max());
}

/// The nearest widget around the label that has a surface of its own, or null.
Widget* SurfaceOf(const Label& label) {
    Widget* widget = label.node.widget;
    while (widget && !widget->blocks) widget = widget->node.Parent()->widget;
    return widget;
}

bool IsOnShow(const Label& label) {
    for (const Node* node = &label.node; node->widget; node = node->Parent()) {
        // Ink boxes are upright, so a turned label can't be judged by one.
        if (node->opacity < 0.5f || node->rotation != 0) return false;
    }
    return !label.Text().empty();
}

/// Whether the label is scrolled out of view, on another page, or under something.
bool IsHidden(const Label& label, Vec2 point) {
    for (const Node* node = &label.node; node->widget; node = node->Parent()) {
        if (node->widget->clips && !node->widget->CanvasRect().Contains(point)) return true;
    }
    const Widget* hit = Interface::HitTest(point);
    // A hit on the label or on a widget around it, such as its button, doesn't count as covered.
    return hit && !label.node.IsInside(hit->node);
}

std::string Describe(const Label& label) {
    return fmt::format("\"{}\" ({})", label.Text(), label.node.Path());
}

}  // namespace

std::vector<std::string> LintScreen() {
    std::vector<std::string> problems;
    for (const std::string& key : LanguageManager::MissingKeys())
        problems.push_back("no text has the key " + key);

    std::vector<ShownText> shown;
    for (Widget* widget : Interface::ActiveWidgets()) {
        auto* label = dynamic_cast<Label*>(widget);
        if (!label || !IsOnShow(*label)) continue;
        const Rect ink = InkOf(*label);
        if (label->ShownSize() < kSmallestReadable) {
            problems.push_back(fmt::format("{} is only {:.0f} high", Describe(*label), label->ShownSize()));
        }
        const Widget* surface = SurfaceOf(*label);
        // A scroll view's content may be longer than its view.
        if (surface && !dynamic_cast<const ScrollView*>(surface) && !Holds(surface->CanvasRect(), ink)) {
            problems.push_back(Describe(*label) + " spills out of " + surface->node.Name());
        }
        if (IsHidden(*label, ink.Centre())) continue;
        for (const ShownText& other : shown) {
            // A popup's text may lie over the text of the panel below, so only labels on the same
            // surface clash.
            if (other.rect.Overlaps(ink) && SurfaceOf(*other.label) == surface) {
                problems.push_back(Describe(*label) + " lies on " + Describe(*other.label));
            }
        }
        shown.push_back({label, ink});
    }
    return problems;
}

}  // namespace redoubt
