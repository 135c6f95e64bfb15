/*
 * Converts SDL surfaces to premultiplied pixels and derives new bitmaps from them: shrunk,
 * bordered or spread into a glow-like mask. Those methods leave their source as it is, while
 * Whiten overwrites its own pixels. Averages and masks work on the channels directly, which suits
 * premultiplied colour, where a transparent pixel adds nothing.
 */
#include "engine/graphics/Bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>

namespace redoubt {

Bitmap Bitmap::From(SDL_Surface& surface) {
    const SdlPointer<SDL_Surface> bytes(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    RequireSdl(bytes != nullptr, "convert a picture");

    Bitmap bitmap(bytes->w, bytes->h);
    // One copy takes the whole picture, which relies on rows of four-byte pixels that follow each
    // other without padding. RGBA32 fixes the order of the bytes on any machine.
    SDL_memcpy(bitmap.pixels.data(), bytes->pixels, bitmap.pixels.size() * sizeof(Pixel));
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        const auto weigh = [&](int channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 is 25727 / 255, so 100. Full
            // alpha would change nothing, hence the skip above.
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
    }
    return bitmap;
}

std::vector<glm::ivec2> Bitmap::Differing(const Bitmap& other) const {
    // Drawing the same pieces through a layer rounds each channel once more.
    constexpr int kRounding = 2;
    const auto differs = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) > kRounding; };
    std::vector<glm::ivec2> places;
    // Walks this bitmap's size, so `other` must be at least as large.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel p = At(x, y), q = other.At(x, y);
            // Alpha isn't compared: pixels that differ in nothing else count as equal.
            if (differs(p.r, q.r) || differs(p.g, q.g) || differs(p.b, q.b)) places.emplace_back(x, y);
        }
    }
    return places;
}

bool Bitmap::IsOpaque() const {
    // Rasterising leaves the last row and column partly covered when the size is not whole.
    constexpr int kNearlyOpaque = 250;
    for (int y = 0; y < height - 1; ++y) {
        for (int x = 0; x < width - 1; ++x) {
            if (At(x, y).a < kNearlyOpaque) return false;
        }
    }
    // A bitmap one pixel wide or high has nothing but the skipped row or column, so no pixel was
    // checked and it isn't called opaque.
    return width > 1 && height > 1;
}

Bitmap Bitmap::Shrunk(int columns, int rows) const {
    Bitmap small(columns, rows);
    for (int y = 0; y < rows; ++y) {
        // Each box starts where the one before ended, so no source row is lost or counted twice:
        // 10 rows into 3 give 0 to 3, 3 to 6 and 6 to 10. `rows` and `columns` must not exceed
        // this bitmap's, or a box would be empty and the mean would divide by zero.
        const int top = y * height / rows, bottom = (y + 1) * height / rows;
        for (int x = 0; x < columns; ++x) {
            const int left = x * width / columns, right = (x + 1) * width / columns;
            glm::ivec4 sum{0};
            for (int v = top; v < bottom; ++v) {
                for (int u = left; u < right; ++u) {
                    const Pixel pixel = At(u, v);
                    sum += glm::ivec4{pixel.r, pixel.g, pixel.b, pixel.a};
                }
            }
            const glm::vec<4, std::uint8_t> mean(sum / ((right - left) * (bottom - top)));
            small.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
        }
    }
    return small;
}

Bitmap Bitmap::Bordered() const {
    Bitmap large(width + 2, height + 2);
    // Row y lands one down and one across, which leaves a rim of one pixel as the constructor made
    // it.
    for (int y = 0; y < height; ++y) std::copy_n(pixels.begin() + y * width, width, &large.At(1, y + 1));
    return large;
}

void Bitmap::Whiten() {
    // White premultiplied by its alpha, so only the shape remains.
    for (Pixel& pixel : pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
}

Bitmap Bitmap::Spread(int reach) const {
    // Each pixel takes the strongest of its neighbours within the reach, those on the rim weaker.
    struct Neighbour {
        glm::ivec2 offset;
        int weight;
    };
    std::vector<Neighbour> disc;
    // Half a pixel beyond the reach, so weights fall from 1 to 0 across the rim. With a reach of
    // 2, offset (1, 1) weighs 1, (2, 0) weighs 0.5 and (2, 2) is left out.
    const float rim = static_cast<float>(reach) + 0.5f;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const float weight =
                std::clamp(rim - std::hypot(static_cast<float>(x), static_cast<float>(y)), 0.0f, 1.0f);
            if (weight > 0) disc.push_back({{x, y}, ToInt(weight * 255)});
        }
    }

    Bitmap grown(width + 2 * reach, height + 2 * reach);
    for (int y = 0; y < grown.height; ++y) {
        for (int x = 0; x < grown.width; ++x) {
            int strongest = 0;
            for (const Neighbour& neighbour : disc) {
                // The result is larger by `reach` on each side, so its pixel (reach, reach) lies
                // over this bitmap's (0, 0).
                const glm::ivec2 from = glm::ivec2{x - reach, y - reach} + neighbour.offset;
                if (from.x < 0 || from.y < 0 || from.x >= width || from.y >= height) continue;
                // Alpha times weight goes up to 255 * 255; the scale is taken out once, after the
                // strongest is known.
                strongest = std::max(strongest, At(from.x, from.y).a * neighbour.weight);
            }
            const auto level = static_cast<std::uint8_t>((strongest + 127) / 255);
            grown.At(x, y) = {level, level, level, level};
        }
    }
    return grown;
}

}  // namespace redoubt
