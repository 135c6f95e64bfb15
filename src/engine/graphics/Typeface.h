#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Text.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Font.h"

struct _TTF_Font;

namespace redoubt {

/// One weight of the game's typeface: its measures, in ems, and the shapes of its characters.
class Typeface {
public:
    /// A character's shape in white, and where its top left corner is from the pen.
    struct Glyph {
        Bitmap bitmap;
        Vec2 offset{0, 0};
    };

    static Typeface& Of(FontWeight weight);

    /// Throws `AssetError` when the font file is missing or unreadable.
    explicit Typeface(FontWeight weight);

    float CapHeight() const { return capHeight_; }
    /// Calls `place` with each character of a line and the pen's position for it. Returns the line's width.
    template <class Place>
    float Lay(std::string_view text, const Place& place) {
        float pen = 0;
        for (char32_t previous = 0; !text.empty();) {
            const char32_t character = TakeCharacter(text);
            const Spacing& spacing = SpacingOf(previous, character);
            pen += spacing.kerning;
            place(character, pen);
            pen += spacing.advance;
            previous = character;
        }
        return pen;
    }

    /// Draws a character at an em of `pixels`, with the pen `shift` of a pixel to the right of the grid.
    Glyph Rasterise(char32_t character, float pixels, float shift);

private:
    struct Spacing {
        float kerning, advance;
    };
    struct Close {
        void operator()(_TTF_Font* font) const;
    };
    using OpenFont = std::unique_ptr<_TTF_Font, Close>;

    static OpenFont Open(const std::string& path);
    const Spacing& SpacingOf(char32_t previous, char32_t character);
    float Measure(std::u32string_view characters) const;

    std::string path_;
    OpenFont ruler_;
    OpenFont brush_;
    int brushSize_ = 0;
    float capHeight_ = 0;
    std::unordered_map<std::uint64_t, Spacing> spacings_;
};

}  // namespace redoubt
