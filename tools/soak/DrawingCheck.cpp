#include "soak/DrawingCheck.h"

#include <fmt/core.h>

#include <limits>

#include "engine/graphics/Display.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "playtest/GameDriver.h"

namespace redoubt {
namespace {

/// Frames that differ are told of once each, up to this many.
constexpr std::size_t kMostTold = 20;

/// The path of the smallest widget at that pixel, which is the likeliest to have drawn it, or "nothing".
std::string NodeAt(glm::ivec2 pixel) {
    const Vec2 point = Screen::CanvasToPixels().Inverse() * (Vec2(pixel) + 0.5f);
    const Widget* smallest = nullptr;
    float smallestArea = std::numeric_limits<float>::max();
    for (const Widget* widget : Interface::ActiveWidgets()) {
        const Rect rect = widget->CanvasRect();
        if (rect.Contains(point) && rect.size.x * rect.size.y < smallestArea)
            smallest = widget, smallestArea = rect.size.x * rect.size.y;
    }
    return smallest ? smallest->node.Path() : "nothing";
}

}  // namespace

DrawingCheck::DrawingCheck(GameDriver& game) : game_(game) {
    game_.onDrawn = [this] { Check(); };
}

DrawingCheck::~DrawingCheck() {
    game_.onDrawn = {};
}

std::vector<std::string> DrawingCheck::Take() {
    return std::exchange(found_, {});
}

void DrawingCheck::Check() {
    Display& display = game_.Screen();
    const Bitmap drawn = display.Capture();
    game_.DrawAfresh(Interface::Afresh::pieceByPiece);
    std::vector<glm::ivec2> differing = display.Capture().Differing(drawn);
    // What a layer shows has been rounded once more, which tells at its softest edges over what is bright;
    // drawing through copies of the layers is slower, and shows whether that was all.
    if (!differing.empty()) {
        game_.DrawAfresh(Interface::Afresh::throughLayerCopies);
        differing = display.Capture().Differing(drawn);
    }
    if (differing.empty() || found_.size() >= kMostTold) return;

    glm::ivec2 min = differing.front(), max = min;
    for (const glm::ivec2 pixel : differing) min = glm::min(min, pixel), max = glm::max(max, pixel);
    found_.push_back(fmt::format(
        "{}: {} pixels differ from the frame drawn afresh, from {},{} to {},{}, the first "
        "in {}",
        Scenes::ActiveName(), differing.size(), min.x, min.y, max.x, max.y, NodeAt(differing.front())));
}

}  // namespace redoubt
