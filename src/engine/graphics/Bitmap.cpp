#include "engine/graphics/Bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <glm/vec4.hpp>

namespace redoubt {

Bitmap Bitmap::From(SDL_Surface& surface) {
    const SdlPointer<SDL_Surface> bytes(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    RequireSdl(bytes != nullptr, "convert a picture");

    Bitmap bitmap(bytes->w, bytes->h);
    SDL_memcpy(bitmap.pixels.data(), bytes->pixels, bitmap.pixels.size() * sizeof(Pixel));
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        const auto weigh = [&](int channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
    }
    return bitmap;
}

bool Bitmap::IsOpaque() const {
    // Rasterising leaves the last row and column partly covered when the size is not whole.
    constexpr int kNearlyOpaque = 250;
    for (int y = 0; y < height - 1; ++y) {
        for (int x = 0; x < width - 1; ++x) {
            if (At(x, y).a < kNearlyOpaque) return false;
        }
    }
    return width > 1 && height > 1;
}

Bitmap Bitmap::Shrunk(int columns, int rows) const {
    Bitmap small(columns, rows);
    for (int y = 0; y < rows; ++y) {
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
    for (int y = 0; y < height; ++y) std::copy_n(pixels.begin() + y * width, width, &large.At(1, y + 1));
    return large;
}

void Bitmap::Whiten() {
    for (Pixel& pixel : pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
}

}  // namespace redoubt
