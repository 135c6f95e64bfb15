#include "engine/ui/Interface.h"

#include <algorithm>
#include <bit>
#include <glm/common.hpp>
#include <ranges>

#include "engine/core/AppState.h"
#include "engine/graphics/Painter.h"
#include "engine/input/Screen.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/scene/Lifecycle.h"
#include "engine/ui/Arranger.h"

namespace redoubt {
namespace {

/// How far a badge or a glow may reach out of a widget that is skipped for lying outside the clip.
constexpr float kOverhang = 60;
/// How far a layer reaches out of what was last drawn, in pixels: snapping to whole pixels moves the edges.
constexpr float kLayerMargin = 2;
/// What drawing a triangle costs beside filling its pixels, as many pixels: a layer pays it twice, and the
/// pieces it holds once each.
constexpr float kTriangleCost = 256;

struct Canvases {
    std::vector<Canvas*> bottomUp;
    bool isLaidOut = false;
    std::uint64_t treeVersion = 0;
    Vec2 size{0, 0};
    /// The first place in drawing order that shows; all before it lies under a full-screen opaque background.
    int shownFrom = 0;
    /// Of the screen's pixels: the opaque backgrounds that reach across all of it.
    std::vector<Rect> bands;
    /// The layers that show what their widgets would draw now, with the widgets' places in drawing order.
    std::vector<std::pair<int, LayerId>> current;
    std::uint64_t lastLayer = 0;
    /// Whether the frame drawn afresh goes through copies of the layers that the frame showed.
    bool isCopyingLayers = false;
    /// Counts the frames drawn, from 2: a widget that no frame has looked at has 0 for the last that did.
    std::uint64_t frame = 1;
};

/// Takes in the widget's opacity, place and look.
void TakeIn(const Widget& widget, Brush& brush) {
    brush.opacity *= widget.node.opacity;
    brush.transform = brush.transform * widget.node.LocalTransform();
    if (widget.CurrentLook() != Look::normal) brush.look = widget.CurrentLook();
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15ull;
    return hash ^ (hash >> 29);
}

template <class... Floats>
std::uint64_t Mix(std::uint64_t hash, float first, Floats... rest) {
    hash = Mix(hash, std::uint64_t{std::bit_cast<std::uint32_t>(first)});
    if constexpr (sizeof...(rest) > 0) hash = Mix(hash, rest...);
    return hash;
}

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.size + 2 * margin};
}

float Area(const Rect& rect) {
    return rect.size.x * rect.size.y;
}

/// A layer pays for filling its rectangle, pieces for filling theirs and for their triangles.
float CostOf(const Tally& pieces) {
    return pieces.area + static_cast<float>(pieces.triangles) * kTriangleCost;
}

/// Where a canvas lies, in the canvas's units, once laid out: the band's above the others'.
Rect AreaOf(const Canvas& canvas) {
    return Rect::Around(canvas.node.place, canvas.Size());
}

/// What a canvas draws with: nothing of it reaches out of its own part of the window.
Brush BrushFor(Painter& painter, const Canvas& canvas) {
    const Affine toPixels = Screen::CanvasToPixels();
    return {painter, toPixels, Intersection(toPixels.Cover(AreaOf(canvas)), Screen::ViewportWithBand())};
}

void Gather(Widget& widget, std::vector<Widget*>& all) {
    all.push_back(&widget);
    widget.ForEachChild([&all](Widget& child) { Gather(child, all); });
}

}  // namespace

REGISTER_ELEMENT("canvas", Canvas);

void Canvas::OnEnable() {
    // What stands in the band comes last, since nothing of the screen's covers it.
    const auto rank = [](const Canvas* canvas) { return std::pair(canvas->isTopBand, canvas->order); };
    auto& list = AppState<Canvases>().bottomUp;
    list.insert(std::ranges::upper_bound(list, rank(this), {}, rank), this);
}

void Canvas::OnDisable() {
    std::erase(AppState<Canvases>().bottomUp, this);
}

void Interface::InvalidateLayout() {
    AppState<Canvases>().isLaidOut = false;
}

void Interface::UpdateLayout() {
    Canvases& canvases = AppState<Canvases>();
    const std::uint64_t treeVersion = AppState<Lifecycle>().TreeVersion();
    if (canvases.isLaidOut && canvases.treeVersion == treeVersion && canvases.size == Screen::CanvasSize())
        return;

    canvases.isLaidOut = true;
    canvases.treeVersion = treeVersion;
    Arranger::BeginPass();
    const float band = TopBandHeight();
    Screen::SetTopBand(band);
    canvases.size = Screen::CanvasSize();
    for (Canvas* canvas : canvases.bottomUp) {
        const Rect area =
            canvas->isTopBand ? Rect{{0, -band}, {canvases.size.x, band}} : Rect{{0, 0}, canvases.size};
        Arranger::Place(*canvas, area);
        MeasureReach(*canvas);
    }
}

float Interface::TopBandHeight() {
    float height = 0;
    for (Canvas* canvas : AppState<Canvases>().bottomUp) {
        if (!canvas->isTopBand) continue;
        const Span& across = canvas->Rules().span[kHorizontal];
        const Span& down = canvas->Rules().span[kVertical];
        const float inner = Arranger::ChildrenHeight(*canvas, Screen::kSmallestCanvas.x - across.Padding());
        if (inner > 0) height = std::max(height, inner + down.Padding());
    }
    return height;
}

void Interface::MeasureReach(Widget& widget) {
    Rect reach = widget.LocalRect();
    widget.ForEachChild([&reach](Widget& child) {
        MeasureReach(child);
        const Rect shown = child.clips ? child.LocalRect() : child.reach_;
        reach = Union(reach, child.node.LocalTransform().Cover(shown));
    });
    widget.reach_ = reach;
}

void Interface::Draw(Painter& painter, const std::function<void(Painter&)>& drawUnder) {
    UpdateLayout();
    Canvases& canvases = AppState<Canvases>();
    ++canvases.frame;
    canvases.shownFrom = 0;
    canvases.bands.clear();
    canvases.current.clear();
    int order = 1;
    for (Canvas* canvas : canvases.bottomUp) Survey(*canvas, BrushFor(painter, *canvas), order);
    // A layer inside one that is shown stays for when something beside it changes and the outer one is
    // drawn again; one under a full-screen cover goes.
    for (const auto& [first, layer] : canvases.current) {
        if (first >= canvases.shownFrom) painter.KeepLayer(layer);
    }

    // What lies under the interface shows only between the opaque bands across the top and the bottom.
    const std::optional<Rect> underShown = canvases.shownFrom == 0 ? UnderShown() : std::nullopt;
    if (underShown && drawUnder) {
        painter.Confine(underShown);
        drawUnder(painter);
        painter.Confine(std::nullopt);
    }
    DrawCanvases(painter, Pass::screen);
}

void Interface::DrawAfresh(Painter& painter, const std::function<void(Painter&)>& drawUnder, Afresh way) {
    UpdateLayout();
    AppState<Canvases>().isCopyingLayers = way == Afresh::throughLayerCopies;
    painter.SetNoting(false);
    if (drawUnder) drawUnder(painter);
    DrawCanvases(painter, Pass::afresh);
    painter.SetNoting(true);
}

void Interface::DrawCanvases(Painter& painter, Pass pass) {
    painter.SetBlend(Blend::normal);
    for (Canvas* canvas : AppState<Canvases>().bottomUp) {
        const Brush brush = BrushFor(painter, *canvas);
        painter.SetClip(brush.clip);
        Draw(*canvas, brush, pass);
    }
}

bool Interface::Enter(const Widget& widget, Brush& brush) {
    TakeIn(widget, brush);
    return brush.opacity > 0 && brush.transform.Cover(Grown(widget.reach_, kOverhang)).Overlaps(brush.clip);
}

std::uint64_t Interface::Survey(Widget& widget, Brush brush, int& order) {
    Widget::Retained& retained = widget.retained_;
    Canvases& canvases = AppState<Canvases>();
    std::uint64_t fingerprint = Mix(0, widget.identity_);
    if (Enter(widget, brush)) {
        retained.first = order++;
        const Affine& place = brush.transform;
        fingerprint = Mix(fingerprint, place.x.x, place.x.y, place.y.x, place.y.y, place.origin.x,
                          place.origin.y, brush.opacity, brush.clip.min.x, brush.clip.min.y,
                          brush.clip.size.x, brush.clip.size.y, widget.size_.x, widget.size_.y);
        fingerprint = Mix(fingerprint, widget.changes_ << 3 | static_cast<std::uint64_t>(brush.look) << 1 |
                                           (widget.clips ? 1 : 0));
        if (brush.opacity >= 1 && place.IsUpright()) NoteOpaque(widget, brush, retained.first);

        if (widget.clips) brush.clip = Intersection(brush.clip, place.Cover(widget.LocalRect()));
        float piecesCost = CostOf(retained.own);
        widget.ForEachChild([&](Widget& child) {
            fingerprint = Mix(fingerprint, Survey(child, brush, order));
            piecesCost += child.retained_.leastCost;
        });
        retained.last = order - 1;
        const float layerCost = Area(Grown(retained.drawn.Bounds(), kLayerMargin)) + 2 * kTriangleCost;
        retained.prefersLayer = !retained.drawn.IsEmpty() && layerCost < piecesCost;
        retained.leastCost = std::min(layerCost, piecesCost);
    } else {
        // Nothing of it is drawn, wherever it is.
        retained.first = retained.last = -1;
        retained.leastCost = 0;
    }
    // One that the frame before didn't look at may have changed in any way since; it starts afresh.
    const bool wasSurveyed = retained.surveyed + 1 == canvases.frame;
    retained.stillFor = wasSurveyed && fingerprint == retained.fingerprint ? retained.stillFor + 1 : 0;
    retained.surveyed = canvases.frame;
    retained.fingerprint = fingerprint;
    if (retained.layerFingerprint == fingerprint)
        canvases.current.emplace_back(retained.first, retained.layer);
    return fingerprint;
}

void Interface::NoteOpaque(const Widget& widget, const Brush& brush, int order) {
    const Rect band = widget.OpaqueBand(brush.look);
    if (band.size.y <= 0) return;
    const Vec2 min = brush.transform * band.min, max = brush.transform * band.Max();
    const Rect pixels = Intersection({min, max - min}, brush.clip);
    const Rect screen = Screen::Viewport();
    if (pixels.min.x > screen.min.x || pixels.Max().x < screen.Max().x) return;

    Canvases& canvases = AppState<Canvases>();
    if (pixels.Contains(screen)) canvases.shownFrom = order;
    canvases.bands.push_back(pixels);
}

std::optional<Rect> Interface::UnderShown() {
    const Rect screen = Screen::Viewport();
    float top = screen.min.y, bottom = screen.Max().y;
    // Bands that meet or overlap hide what is under them together.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Rect& band : AppState<Canvases>().bands) {
            if (band.min.y <= top && band.Max().y > top) top = band.Max().y, grew = true;
            if (band.Max().y >= bottom && band.min.y < bottom) bottom = band.min.y, grew = true;
        }
    }
    // A band's edge is smooth: the row it crosses shows some of what is under it.
    top = std::ceil(top) - 1, bottom = std::floor(bottom) + 1;
    if (top >= bottom - 2) return std::nullopt;
    return Rect{{screen.min.x, std::max(top, screen.min.y)},
                {screen.size.x, std::min(bottom, screen.Max().y) - std::max(top, screen.min.y)}};
}

void Interface::Draw(Widget& widget, Brush brush, Pass pass) {
    if (pass == Pass::afresh) {
        TakeIn(widget, brush);
        const LayerId layer = widget.retained_.layer;
        const bool isCopied =
            AppState<Canvases>().isCopyingLayers && layer != 0 && brush.painter.BeginLayerCopy(layer);
        DrawPieces(widget, brush, pass);
        if (isCopied) brush.painter.EndLayerCopy();
        return;
    }
    const Widget::Retained& retained = widget.retained_;
    const int shownFrom = AppState<Canvases>().shownFrom;
    if (!Enter(widget, brush) || retained.last < shownFrom) return;
    const bool hasLayer =
        retained.layerFingerprint == retained.fingerprint && brush.painter.HasLayer(retained.layer);
    if (hasLayer) return brush.painter.DrawLayer(retained.layer);
    if (pass == Pass::layer) return DrawPieces(widget, brush, pass);

    // Only what was last drawn as it is now, all of it in view, tells how large its layer must be.
    const bool isSettled = retained.stillFor >= kStillFrames && retained.first >= shownFrom &&
                           retained.drawnFingerprint == retained.fingerprint;
    if (isSettled && retained.prefersLayer) return DrawLayer(widget, brush);
    DrawPieces(widget, brush, pass);
}

void Interface::DrawLayer(Widget& widget, const Brush& brush) {
    Widget::Retained& retained = widget.retained_;
    const Rect pixels = Intersection(Grown(retained.drawn.Bounds(), kLayerMargin), brush.clip);
    if (retained.layer == 0) retained.layer = ++AppState<Canvases>().lastLayer;
    if (!brush.painter.BeginLayer(retained.layer, pixels)) return DrawPieces(widget, brush, Pass::screen);
    DrawPieces(widget, brush, Pass::layer);
    // One that came out softer than it will be once all holds still is drawn again in the next frame.
    retained.layerFingerprint = brush.painter.EndLayer() ? retained.fingerprint : 0;
    brush.painter.DrawLayer(retained.layer);
}

void Interface::DrawPieces(Widget& widget, const Brush& brush, Pass pass) {
    Widget::Retained& retained = widget.retained_;
    const bool isShown = pass == Pass::afresh || retained.first >= AppState<Canvases>().shownFrom;
    const Tally outer = brush.painter.StartTally();

    brush.painter.SetTransform(brush.transform);
    Tally own = brush.painter.StartTally();
    if (isShown) widget.Paint(brush);
    own = brush.painter.EndTally(own);

    Brush inside = brush;
    if (widget.clips) {
        inside.clip = Intersection(brush.clip, brush.transform.Cover(widget.LocalRect()));
        brush.painter.SetClip(inside.clip);
    }
    widget.ForEachChild([&inside, pass](Widget& child) { Draw(child, inside, pass); });
    if (widget.clips) brush.painter.SetClip(brush.clip);

    brush.painter.SetTransform(brush.transform);
    const Tally overChildren = brush.painter.StartTally();
    widget.PaintOverChildren(brush);
    own.Add(brush.painter.EndTally(overChildren));
    const Tally drawn = brush.painter.EndTally(outer);
    if (pass == Pass::afresh) return;
    retained.own = own;
    retained.drawn = drawn;
    retained.drawnFingerprint = isShown ? retained.fingerprint : 0;
    retained.layerFingerprint = 0;
}

Widget* Interface::HitTest(Vec2 point) {
    UpdateLayout();
    for (Canvas* canvas : AppState<Canvases>().bottomUp | std::views::reverse) {
        if (!AreaOf(*canvas).Contains(point)) continue;
        if (Widget* hit = HitTest(*canvas, point, true)) return hit;
    }
    return nullptr;
}

Widget* Interface::HitTest(Widget& widget, Vec2 pointInParent, bool isHittable) {
    if (widget.node.scale.x == 0 || widget.node.scale.y == 0) return nullptr;
    const Vec2 point = widget.node.LocalTransform().Inverse() * pointInParent;
    const bool isInside = widget.LocalRect().Contains(point);
    if (widget.clips && !isInside) return nullptr;

    isHittable = widget.Hittable().value_or(isHittable);
    for (const auto& child : widget.node.Children() | std::views::reverse) {
        Widget* hit =
            child->widget && child->IsActive() ? HitTest(*child->widget, point, isHittable) : nullptr;
        if (hit) return widget.inert ? &widget : hit;
    }
    return isInside && widget.blocks && isHittable ? &widget : nullptr;
}

std::vector<Widget*> Interface::ActiveWidgets() {
    UpdateLayout();
    std::vector<Widget*> all;
    for (Canvas* canvas : AppState<Canvases>().bottomUp) Gather(*canvas, all);
    return all;
}

}  // namespace redoubt
