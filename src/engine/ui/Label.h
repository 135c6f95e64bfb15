#pragma once

#include <string>
#include <string_view>

#include "engine/ui/RichText.h"
#include "engine/ui/Widget.h"

namespace redoubt {

/// A text, centred in its height. It wraps if told to, and shrinks rather than spill out of its rectangle.
class Label : public Widget {
public:
    Label();

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text) { Set(text, true); }
    /// For what the player typed: nothing in it is read as markup.
    void SetPlainText(std::string_view text) { Set(text, false); }
    void SetColor(Color color) {
        color_.Set(color);
        MarkChanged();
    }

    /// The font's size after shrinking.
    float ShownSize();
    /// What the text covers, in the label's own space.
    Rect TextRect();

protected:
    void Paint(const Brush& brush) override;
    const Font& LabelFont() const { return font_; }

private:
    /// The lines as they are drawn in a rectangle of one size.
    struct Fitted {
        Vec2 room{-1, -1};
        std::vector<RichText::Line> lines;
        Vec2 size{0, 0};
        float scale = 1;
    };

    void Set(std::string_view text, bool readMarkup);
    const RichText& Parsed();
    Fitted Measure(float width);
    const Fitted& Fit();
    float LineStart(float width) const;
    void PaintPiece(const Brush& brush, const RichText::Piece& piece, Vec2 centreLeft, float scale) const;

    float ContentWidth() override;
    float ContentHeight(float width) override;
    bool CanShrink(Axis axis) const override { return axis == kHorizontal; }

    std::string text_ = Settings().Text("text", "");
    Font font_{Settings().Enum<FontWeight>("weight", FontWeight::semibold), Settings().Float("size", 32)};
    LookColor color_;
    Color shadow_ = Settings().Colour("shadow", Color::Clear());
    Align textAlign_ = Settings().Enum<Align>("textAlign", Align::start);
    bool wraps_ = Settings().Bool("wrap", false);
    bool readsMarkup_ = true;

    // Both are worked out when first needed: a battle without a window rewrites labels that nobody sees.
    std::optional<RichText> parsed_;
    Fitted fitted_;
};

}  // namespace redoubt
