/*
 * Declares a widget that draws one picture, reading its fit, blend and colour from the layout's
 * settings and reporting the picture's size as its content size.
 */
#pragma once

#include <string_view>

#include "engine/graphics/Painter.h"
#include "engine/ui/Widget.h"

namespace redoubt {

NAMED_ENUM(ImageFit, contain, cover, stretch);

/// A picture, tinted by its colour.
class Image : public Widget {
public:
    Image();

    void SetPicture(Picture picture);
    void SetPicture(std::string_view name) { SetPicture(Picture::Named(name)); }
    const Picture& CurrentPicture() const { return picture_; }
    // Unlike SetPicture, this leaves the layout alone, since a colour doesn't change the size.
    void SetColor(Color color) {
        color_.Set(color);
        MarkChanged();
    }

private:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Paint(const Brush& brush) override;

    Picture picture_;
    LookColor color_{Settings(), "color", Color{}};
    ImageFit fit_ = Settings().Enum<ImageFit>("fit", ImageFit::contain);
    Blend blend_ = Settings().Enum<Blend>("blend", Blend::normal);
};

}  // namespace redoubt
