#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Picture.h"

namespace redoubt {

/// A text cut into words and inline pictures, each measured, ready to be broken into lines.
///
/// The markup is <b>, <color=gold>, <size=40> with their end tags, and <sprite=gold>, whose name is one from
/// "data/text_sprites.json" or that of a picture. Anything else in angle brackets is plain text.
class RichText {
public:
    struct Piece {
        std::string text;
        Picture picture;
        Font font;
        std::optional<Color> color;
        float width = 0;
        /// The blank before it, where a line may break.
        float spaceBefore = 0;
        bool startsLine = false;
    };

    struct Line {
        std::size_t first, end;
        float width;
        /// The largest font size on it.
        float size;
    };

    /// Inline pictures are this many times the font's size.
    static constexpr float kPictureScale = 1.1f;

    RichText() = default;
    RichText(std::string_view text, const Font& font, bool readMarkup);

    const std::vector<Piece>& Pieces() const { return pieces_; }
    /// Breaks at every line feed, and between words where a line would be wider than `width`.
    std::vector<Line> Break(float width) const;

private:
    std::vector<Piece> pieces_;
};

}  // namespace redoubt
