#include "engine/input/Screen.h"

#include <algorithm>

#include "engine/core/AppState.h"

namespace redoubt {
namespace {

struct Window {
    Vec2 pixels = Screen::kSmallestCanvas;
};

}  // namespace

void Screen::SetPixelSize(Vec2 pixels) {
    AppState<Window>().pixels = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
}

Vec2 Screen::PixelSize() {
    return AppState<Window>().pixels;
}

Vec2 Screen::CanvasSize() {
    const Vec2 pixels = PixelSize();
    return {kSmallestCanvas.x, std::max(kSmallestCanvas.y, kSmallestCanvas.x * pixels.y / pixels.x)};
}

Rect Screen::Viewport() {
    const Vec2 pixels = PixelSize();
    const float width = std::min(pixels.x, std::ceil(pixels.y * kSmallestCanvas.x / kSmallestCanvas.y));
    return {{std::floor((pixels.x - width) / 2), 0}, {width, pixels.y}};
}

Affine Screen::CanvasToPixels() {
    const Rect viewport = Viewport();
    return Affine::From(viewport.min, 0, viewport.size / CanvasSize());
}

}  // namespace redoubt
