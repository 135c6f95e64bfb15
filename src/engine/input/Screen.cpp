/*
 * Works out where the canvas lies in the window from two stored values, the window's pixels and
 * the band's height. Nothing derived is kept, so a change to either shows in the next call.
 */
#include "engine/input/Screen.h"

#include <algorithm>

#include "engine/core/AppState.h"

namespace redoubt {
namespace {

struct Window {
    Vec2 pixels = Screen::kSmallestCanvas;
    float band = 0;
};

/// The band and the canvas together, in the canvas's units.
Vec2 SizeWithBand() {
    const Window& window = AppState<Window>();
    const Vec2 smallest = Screen::kSmallestCanvas + Vec2{0, window.band};
    // A 540 by 1200 window without a band gives 1080 * 1200 / 540 = 2400; a wide one falls back to
    // the smallest height.
    return {smallest.x, std::max(smallest.y, smallest.x * window.pixels.y / window.pixels.x)};
}

}  // namespace

void Screen::SetPixelSize(Vec2 pixels) {
    // A size of 0 would make SizeWithBand divide by zero and leave CanvasToPixels without an
    // inverse.
    AppState<Window>().pixels = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
}

Vec2 Screen::PixelSize() {
    return AppState<Window>().pixels;
}

void Screen::SetTopBand(float height) {
    AppState<Window>().band = std::max(height, 0.0f);
}

float Screen::TopBand() {
    return AppState<Window>().band;
}

Vec2 Screen::CanvasSize() {
    return SizeWithBand() - Vec2{0, TopBand()};
}

Rect Screen::ViewportWithBand() {
    const Vec2 pixels = PixelSize(), units = SizeWithBand();
    // For 1920 by 1080 without a band, 1080 * 1080 / 1920 = 607.5 is rounded up to 608, which
    // leaves 656 pixels at each side.
    const float width = std::min(pixels.x, std::ceil(pixels.y * units.x / units.y));
    return {{std::floor((pixels.x - width) / 2), 0}, {width, pixels.y}};
}

Rect Screen::Viewport() {
    const Rect whole = ViewportWithBand();
    const float band = TopBand() * whole.size.y / SizeWithBand().y;
    return {whole.min + Vec2{0, band}, whole.size - Vec2{0, band}};
}

Affine Screen::CanvasToPixels() {
    const Rect viewport = Viewport();
    return Affine::From(viewport.min, 0, viewport.size / CanvasSize());
}

}  // namespace redoubt
