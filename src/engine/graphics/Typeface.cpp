#include "engine/graphics/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/AppState.h"
#include "engine/core/Assets.h"
#include "engine/core/Failures.h"

namespace redoubt {
namespace {

constexpr std::array kFiles{"Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf",
                            "Inter-ExtraBold.otf"};
constexpr std::string_view kSystemFolder = "/usr/share/fonts/opentype/inter/";

/// Measures are taken at this em, where rounding to whole pixels no longer shows.
constexpr int kRulerSize = 2048;
/// A pair that seems to move by more than this has been joined into a ligature, which we don't draw.
constexpr float kMostKerning = 0.2f;
/// Characters up to this em are drawn several times too large and averaged down, to place them between
/// pixels.
constexpr float kLargestOversampled = 64;
constexpr int kOversampling = 4;

struct Typefaces {
    std::array<std::optional<Typeface>, kFiles.size()> byWeight;
};

std::string PathOf(FontWeight weight) {
    const std::string file = kFiles[static_cast<std::size_t>(weight)];
    return Assets::Exists("fonts/" + file) ? Assets::Path("fonts/" + file)
                                           : std::string(kSystemFolder) + file;
}

/// Light text on a dark ground looks thinner than it is; this gives its edges some weight back.
std::uint8_t Embolden(int coverage) {
    return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / 1020);
}

int FloorDivide(int value, int by) {
    return (value - (value < 0 ? by - 1 : 0)) / by;
}

/// Averages squares of `factor` by `factor` of the `ink` in a surface of coverages. The squares line up
/// with the `pen`.
Typeface::Glyph Average(const SDL_Surface& surface, const SDL_Rect& ink, SDL_Point pen, int factor) {
    const int left = FloorDivide(ink.x - pen.x, factor), top = FloorDivide(ink.y - pen.y, factor);
    Bitmap bitmap(FloorDivide(ink.x + ink.w - 1 - pen.x, factor) - left + 1,
                  FloorDivide(ink.y + ink.h - 1 - pen.y, factor) - top + 1);

    std::vector<int> sums(bitmap.pixels.size());
    for (int y = ink.y; y < ink.y + ink.h; ++y) {
        const auto* coverage = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        const int row = (y - pen.y - top * factor) / factor * bitmap.width;
        for (int x = ink.x; x < ink.x + ink.w; ++x)
            sums[row + (x - pen.x - left * factor) / factor] += coverage[x];
    }
    std::ranges::transform(sums, bitmap.pixels.begin(), [factor](int sum) {
        const std::uint8_t level = Embolden(sum / (factor * factor));
        return Pixel{level, level, level, level};
    });
    return {std::move(bitmap), {left, top}};
}

}  // namespace

Typeface& Typeface::Of(FontWeight weight) {
    auto& typeface = AppState<Typefaces>().byWeight[static_cast<std::size_t>(weight)];
    return typeface ? *typeface : typeface.emplace(weight);
}

Typeface::Typeface(FontWeight weight) : path_(PathOf(weight)), ruler_(Open(path_)) {
    int top = 0;
    TTF_GlyphMetrics32(ruler_.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight_ = static_cast<float>(top) / kRulerSize;
}

Typeface::Glyph Typeface::Rasterise(char32_t character, float pixels, float shift) {
    if (!brush_) brush_ = Open(path_);
    const int factor = pixels <= kLargestOversampled ? kOversampling : 1;
    const int size = std::max(1, ToInt(pixels * static_cast<float>(factor) + 0.5f));
    if (std::exchange(brushSize_, size) != size) TTF_SetFontSize(brush_.get(), size);

    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(brush_.get(), character, &left, &right, &bottom, &top, nullptr);
    if (right <= left || top <= bottom) return {};
    const SdlPointer<SDL_Surface> surface(
        TTF_RenderGlyph32_Shaded(brush_.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return {};

    // The surface is one line high, and grows where the character reaches out of it.
    SDL_Point pen{std::max(0, -left), std::max(top, TTF_FontAscent(brush_.get()))};
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    const SDL_Rect outline{pen.x + left - 1, pen.y - top - 1, right - left + 2, top - bottom + 2};
    SDL_Rect ink;
    if (!SDL_IntersectRect(&whole, &outline, &ink)) return {};
    pen.x -= ToInt(shift * static_cast<float>(factor));
    return Average(*surface, ink, pen, factor);
}

void Typeface::Close::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
    TTF_Quit();
}

Typeface::OpenFont Typeface::Open(const std::string& path) {
    RequireSdl(TTF_Init() == 0, "start the font engine");
    OpenFont font(TTF_OpenFont(path.c_str(), kRulerSize));
    if (!font) {
        TTF_Quit();
        throw AssetError(path, "the font is missing or can't be read");
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

const Typeface::Spacing& Typeface::SpacingOf(char32_t previous, char32_t character) {
    const std::uint64_t pair = std::uint64_t{previous} << 32 | character;
    if (const auto known = spacings_.find(pair); known != spacings_.end()) return known->second;
    if (previous == 0) return spacings_[pair] = {0, Measure({&character, 1})};

    // The font keeps its kerning where only shaping finds it, so it is read off the width of the pair.
    const float advance = SpacingOf(0, character).advance;
    const float kerning =
        Measure(std::u32string{previous, character}) - SpacingOf(0, previous).advance - advance;
    return spacings_[pair] = {std::abs(kerning) <= kMostKerning ? kerning : 0, advance};
}

/// Measures between two letters that kern with nothing, so that no overhang counts as width.
float Typeface::Measure(std::u32string_view characters) const {
    const auto width = [this](std::u32string_view between) {
        std::vector<Uint16> text{'H'};
        for (const char32_t character : between) text.push_back(character <= 0xFFFD ? character : 0xFFFD);
        text.insert(text.end(), {'H', 0});
        int pixels = 0;
        TTF_SizeUNICODE(ruler_.get(), text.data(), &pixels, nullptr);
        return pixels;
    };
    return static_cast<float>(width(characters) - width({})) / kRulerSize;
}

}  // namespace redoubt
