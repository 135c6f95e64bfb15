/*
 * Sizes a widget from its picture's proportions and paints the picture inside the padding.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Interface.h"

namespace redoubt {

REGISTER_ELEMENT("image", Image);

Image::Image() {
    SetPicture(Settings().PictureOf("picture", /*required=*/false));
}

void Image::SetPicture(Picture picture) {
    // Setting the same picture again costs no new layout.
    if (std::exchange(picture_, picture) == picture) return;
    MarkChanged();
    Interface::InvalidateLayout();
}

float Image::ContentWidth() {
    if (!picture_) return 0;
    const Span& height = Rules().span[kVertical];
    const Vec2 own = picture_.Size();
    // A fixed height decides the width: a 200 by 100 picture in a height of 60 with 10 of padding
    // is 100 wide.
    return height.size == Span::Size::Fixed ? (height.amount - height.Padding()) * own.x / own.y : own.x;
}

float Image::ContentHeight(float width) {
    return picture_ ? width * picture_.Size().y / picture_.Size().x : 0;
}

void Image::Paint(const Brush& brush) {
    Widget::Paint(brush);
    if (!picture_) return;

    Rect rect = InnerRect();
    if (fit_ != ImageFit::stretch) {
        const Vec2 ratio = rect.size / picture_.Size();
        // For a 100 by 50 picture in a 100 by 100 box the ratios are 1 and 2: `cover` takes 2 and
        // overflows sideways, `contain` takes 1.
        const float scale = fit_ == ImageFit::cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
        rect = Rect::Around(rect.Centre(), picture_.Size() * scale);
    }
    brush.painter.SetBlend(blend_);
    brush.painter.Draw(picture_, rect, brush(color_));
    brush.painter.SetBlend(Blend::normal);
}

}  // namespace redoubt
