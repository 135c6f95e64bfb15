#pragma once

#include "engine/ui/Widget.h"

namespace redoubt {

NAMED_ENUM(FillDirection, right, down, up, clockwise);

/// A track, a ring or a slice of a disc, filled to a share between 0 and 1.
class ProgressBar : public Widget {
public:
    ProgressBar();

    float Value() const { return value_; }
    void SetValue(float share) {
        const float value = Clamp01(share);
        if (value == value_) return;
        value_ = value;
        MarkChanged();
    }
    void SetValue(float amount, float whole) { SetValue(whole > 0 ? amount / whole : 0); }
    void SetColor(Color color) {
        color_.Set(color);
        MarkChanged();
    }

protected:
    void Paint(const Brush& brush) override;

private:
    void PaintRing(const Brush& brush) const;

    float value_ = Settings().Float("value", 0);
    LookColor color_{Settings(), "color", Color{}};
    FillDirection direction_ = Settings().Enum<FillDirection>("direction", FillDirection::right);
    /// Of a ring; 0 fills it to the centre.
    float thickness_ = Settings().Float("thickness", 0);
};

}  // namespace redoubt
