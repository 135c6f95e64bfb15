/*
 * Reads the settings that renderers share, and at each enabling joins the roster and takes a new,
 * higher arrival number for the drawing order.
 */
#include "engine/world/Renderer.h"

namespace redoubt {
namespace {

struct Arrivals {
    std::uint64_t count = 0;
};

}  // namespace

Renderer::Renderer(Blend usualBlend)
    : order(Settings().Int("order", 0)),
      color(Settings().Colour("color", Color{})),
      blend(Settings().Enum<Blend>("blend", usualBlend)),
      topMargin(Settings().Float("topMargin", 0)) {}

void Renderer::OnEnable() {
    entry_.Join();
    arrival_ = ++AppState<Arrivals>().count;
}

}  // namespace redoubt
