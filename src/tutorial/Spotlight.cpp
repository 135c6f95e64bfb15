#include "engine/graphics/Painter.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Widget.h"

namespace redoubt {

/// Darkens the screen, but for a soft-edged hole where its first child is, while that is shown.
class Spotlight : public Widget {
    void Paint(const Brush& brush) override {
        const Color dark = color_.Faded(brush.opacity);
        const Widget& child = node.Children().at(0)->As<Widget>();
        if (!child.IsEnabled()) return brush.painter.Fill(LocalRect(), 0, dark, dark);

        const Rect hole = Rect::Around(child.node.LocalTransform().origin, child.Size());
        brush.painter.Surround(hole, holeRadius_, softness_, glm::length(Size()), dark);
    }

    Color color_ = Settings().Colour("color");
    float holeRadius_ = Settings().Float("holeRadius");
    float softness_ = Settings().Float("softness");
};

REGISTER_ELEMENT("spotlight", Spotlight);

}  // namespace redoubt
