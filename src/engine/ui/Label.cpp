/*
 * Turns a string into lines of scaled pieces and paints them in the label's inner rectangle. The
 * text is parsed once, then broken into lines and measured at smaller and smaller scales until it
 * fits. That result is kept for as long as the room stays the same size. A change of text drops
 * both the parsed and the fitted form. The two getters that report where text stands bring the
 * layout up to date first, since the fit depends on the rectangle.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/graphics/Painter.h"
#include "engine/ui/Interface.h"

namespace redoubt {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr float kShadowDrop = 0.07f;
constexpr float kUnbounded = 1e9f;
/// Shrinking goes by steps, so that few sizes of glyph are needed.
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestScale = 0.2f;
/// Keeps rounding from shrinking a label that was given exactly the room it asked for.
constexpr float kSlack = 0.5f;

}  // namespace

Label::Label() : color_(Settings(), "color", Color::Named("text")) {}

void Label::Set(std::string_view text, bool readMarkup) {
    if (text == text_ && readMarkup == readsMarkup_) return;
    text_ = text;
    readsMarkup_ = readMarkup;
    parsed_.reset();
    // Stands for "not fitted yet", so that the next `Fit` measures the new text even in a room of
    // the same size.
    fitted_.room = {-1, -1};
    MarkChanged();
    Interface::InvalidateLayout();
}

float Label::ShownSize() {
    Interface::UpdateLayout();
    return font_.size * Fit().scale;
}

Rect Label::TextRect() {
    Interface::UpdateLayout();
    const Vec2 size = Fit().size * Fit().scale;
    return {{LineStart(size.x), InnerRect().Centre().y - size.y / 2}, size};
}

const RichText& Label::Parsed() {
    if (!parsed_) parsed_.emplace(text_, font_, readsMarkup_);
    return *parsed_;
}

// Works in unscaled units. Without wrapping the width is ignored, and only line breaks in the text
// start new lines.
Label::Fitted Label::Measure(float width) {
    Fitted measured;
    measured.lines = Parsed().Break(wraps_ ? width + kSlack : kUnbounded);
    for (const RichText::Line& line : measured.lines) {
        measured.size = {std::max(measured.size.x, line.width), measured.size.y + line.size * kLineHeight};
    }
    return measured;
}

const Label::Fitted& Label::Fit() {
    const Vec2 room = InnerRect().size;
    if (fitted_.room == room) return fitted_;

    for (float scale = 1;; scale *= kShrinkStep) {
        // Smaller text has more room: at scale 0.95 a width of 190 holds 200 unscaled units, so
        // the lines are broken anew at each step.
        fitted_ = Measure(room.x / scale);
        fitted_.room = room;
        fitted_.scale = scale;
        // The leading above the first line and below the last may hang out.
        const Vec2 needed = (fitted_.size - Vec2{0, font_.size * (kLineHeight - 1)}) * scale - kSlack;
        // One line at size 32 measures 40 high but needs only 40 - 8 - 0.5 = 31.5. Below the
        // smallest scale the last try is kept although it spills; the steps end at about 0.194.
        if ((needed.x <= room.x && needed.y <= room.y) || scale < kSmallestScale) return fitted_;
    }
}

float Label::ContentWidth() {
    return Measure(kUnbounded).size.x;
}

float Label::ContentHeight(float width) {
    // Empty text has no lines, yet still asks for the height of one.
    return std::max(Measure(width).size.y, font_.size * kLineHeight);
}

float Label::LineStart(float width) const {
    const Rect inner = InnerRect();
    if (textAlign_ == Align::start) return inner.min.x;
    return textAlign_ == Align::end ? inner.Max().x - width : inner.Centre().x - width / 2;
}

void Label::Paint(const Brush& brush) {
    Widget::Paint(brush);
    const Fitted& fitted = Fit();
    float top = InnerRect().Centre().y - fitted.size.y * fitted.scale / 2;
    for (const RichText::Line& line : fitted.lines) {
        const float height = line.size * kLineHeight * fitted.scale;
        Vec2 pen{LineStart(line.width * fitted.scale), top + height / 2};
        for (std::size_t i = line.first; i < line.end; ++i) {
            // `parsed_` is set here even when `Fit` returned a kept result: `Set` clears the two
            // together, and fitting fills both.
            const RichText::Piece& piece = parsed_->Pieces()[i];
            // The space before a line's first piece is dropped, as `Break` leaves it out of the
            // line's width.
            if (i > line.first) pen.x += piece.spaceBefore * fitted.scale;
            PaintPiece(brush, piece, pen, fitted.scale);
            pen.x += piece.width * fitted.scale;
        }
        top += height;
    }
}

void Label::PaintPiece(const Brush& brush, const RichText::Piece& piece, Vec2 centreLeft, float scale) const {
    if (piece.picture) {
        const float side = piece.width * scale;
        brush.painter.Draw(piece.picture, {centreLeft - Vec2{0, side / 2}, {side, side}},
                           Color{}.Faded(brush.opacity));
        return;
    }
    const Font font{piece.font.weight, piece.font.size * scale};
    // Pieces of different sizes share the line's middle: each baseline lies half its own capital
    // height below it.
    const Vec2 baseline = centreLeft + Vec2{0, font.CapHeight() / 2};
    if (shadow_.a > 0) {
        brush.painter.Text(piece.text, baseline + Vec2{0, font.size * kShadowDrop}, font,
                           shadow_.Faded(brush.opacity));
    }
    brush.painter.Text(piece.text, baseline, font,
                       piece.color ? piece.color->Faded(brush.opacity) : brush(color_));
}

}  // namespace redoubt
