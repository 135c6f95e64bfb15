/*
 * Draws shapes, pictures and text by turning a caller's coordinates and colours into batched
 * vertices through one shared pen. A drawing call first drops what could not show, then may ask
 * `Snaps` whether to move onto whole pixels, and hands on to the shapes or stamps a patch from the
 * rasters. What snaps depends on the scales that the frame before noted, so `EndFrame` has to
 * follow the drawing of every frame. Layers carry their noted scales with them, so that showing
 * one counts like drawing it.
 */
#include "engine/graphics/Painter.h"

#include <bit>
#include <glm/common.hpp>
#include <stdexcept>

#include "engine/graphics/Rasters.h"
#include "engine/graphics/Shapes.h"
#include "engine/graphics/Typeface.h"

namespace redoubt {
namespace {

// Asked through a negated test so that a side that is NaN counts as empty too.
bool IsEmpty(const Rect& rect) {
    return !(rect.size.x > 0 && rect.size.y > 0);
}

/// The length in pixels of the longer side of a picture that is fine enough for both sides of `pixels`.
float LengthFor(const Picture& picture, Vec2 pixels) {
    const Vec2 size = picture.Size();
    // A 200 by 100 picture over 300 by 200 pixels needs factors of 1.5 and 2; the larger gives 2 *
    // 200 = 400.
    return std::max(pixels.x / size.x, pixels.y / size.y) * std::max(size.x, size.y);
}

/// What drawing the layer under way began with.
struct LayerUnderWay {
    LayerId id;
    std::size_t scalesMark;
    int softenedBefore;
};

/// Whether the place shows each pixel of a patch on one whole pixel of the target, where sampling the
/// nearest texel shows just what smooth sampling would, for less work.
bool IsPixelForPixel(const Affine& place) {
    // Off by less than a five-hundredth of a texel across the widest picture: less than a level.
    constexpr float kScaleOff = 1.0f / (1 << 20), kPlaceOff = 1.0f / 1024;
    const Vec2 offset = glm::abs(place.origin - glm::round(place.origin));
    return std::abs(place.x.x - 1) < kScaleOff && std::abs(place.y.y - 1) < kScaleOff && place.x.y == 0 &&
           place.y.x == 0 && offset.x < kPlaceOff && offset.y < kPlaceOff;
}

}  // namespace

// The order of the members matters: the cache and layers are built on the batch, and the rasters
// and shapes on what stands above them.
struct Painter::State {
    explicit State(SDL_Renderer& renderer)
        : batch(renderer), cache(renderer, batch), layers(renderer, batch) {}

    /// Whether to draw on whole pixels. A scale that the last frame didn't have is one that a tween is
    /// changing.
    bool Snaps() {
        if (!snapping || !pen.toPixels.IsUpright()) return false;
        // `Repeats` stands first so that it also runs in the first frame, which leaves the second
        // one scales to compare with. It compares exact bits: going from 1 to 1.1 softens one
        // frame, and a second frame at 1.1 snaps.
        if (scales.Repeats(std::bit_cast<std::uint64_t>(pen.scale)) || isFirstFrame) return true;
        ++softened;
        return false;
    }

    /// How often something was drawn softer than it will be once it holds still.
    int Softened() const { return softened + rasters.StandInsShown(); }

    /// Square shapes keep their edges, to meet their neighbours; round ones keep their size, to stay round.
    Rect Snapped(const Rect& rect, float radius) {
        if (!Snaps()) return rect;
        const Vec2 min = glm::round(pen.toPixels * rect.min);
        // At scale 1, a rectangle from 10.4 to 15.7 starts at 10. A square one gets round(15.7 -
        // 10) = 6 and ends at 16, where a neighbour starting at 15.7 begins; a round one gets
        // round(5.3) = 5 wherever it lies.
        const Vec2 size = glm::round(radius > 0 ? rect.size * pen.scale : pen.toPixels * rect.Max() - min);
        // Goes back to the caller's units, since the shapes apply the transform again. The minimum
        // of one pixel keeps thin rectangles from vanishing.
        return {(min - pen.toPixels.origin) / pen.scale, glm::max(size, 1.0f) / pen.scale};
    }

    /// Draws a patch whose pixels `place` maps to those of the target.
    void Stamp(const Patch& patch, const Affine& place, Pixel ink) {
        if (!patch.texture) return;
        // Additive ink has an alpha of 0, so it never counts as opaque here.
        const bool opaque = patch.opaque && ink.a == 255;
        batch.Use(patch.texture, opaque, IsPixelForPixel(place));
        // The upright box round a turned patch would take in corners that the patch leaves bare.
        if (opaque && place.IsUpright()) batch.NoteOpaque(place.Cover({{0, 0}, patch.size}));
        const int first = batch.NextVertex();
        // Reaching into the transparent border smooths the edges of a picture that is turned.
        const float margin = patch.opaque ? 0 : 0.5f;
        for (const float y : {-margin, patch.size.y + margin}) {
            for (const float x : {-margin, patch.size.x + margin}) {
                // The margin shifts the position and the texture coordinate alike, so it widens
                // the patch without scaling its picture.
                batch.AddVertex(place * Vec2{x, y}, ink, patch.corner + Vec2{x, y} * patch.texel);
            }
        }
        batch.AddGrid(first, 2, 2);
    }

    void Stretch(const Patch& patch, const Rect& rect, Color tint) {
        Stamp(patch, pen.toPixels * Affine::From(rect.min, 0, rect.size / patch.size), pen.Ink(tint));
    }

    /// Places each character of a line of text, as drawn by `glyphOf(character, em, shift)`.
    template <class GlyphOf>
    void Lay(std::string_view text, Vec2 start, const Font& font, Color color, const GlyphOf& glyphOf) {
        if (font.size <= 0 || !pen.Shows(color)) return;
        const float pixels = font.size * std::max(pen.scale.x, pen.scale.y);
        // Snapped characters are stamped without stretching, which can't serve two different
        // scales. Such text doesn't reach `Snaps`, and so isn't counted as softened.
        const bool snaps = pen.scale.x == pen.scale.y && Snaps();
        const float em = Rasters::EmFor(pixels, snaps);
        const Pixel ink = pen.Ink(color);
        const Vec2 origin = glm::round(pen.toPixels * start);
        // Text of size 20 at scale 1.5 covers 30 pixels and, unsnapped, comes from the shared em
        // of 32: each raster pixel is 20 / 32 = 0.625 units wide.
        const Affine fromEms = pen.toPixels * Affine::From(start, 0, Vec2{font.size / em});

        Typeface::Of(font.weight).Lay(text, [&](char32_t character, float along) {
            if (snaps) {
                // Counts in steps of 1 / `kShifts` pixel. If there were 4 steps, 7.3 pixels along
                // would give 29: the raster shifted by 1 step, placed 7 whole pixels along.
                const int place = ToInt(along * pixels * Rasters::kShifts + 0.5f);
                const Patch& glyph = glyphOf(character, em, place % Rasters::kShifts);
                Stamp(glyph, {.origin = origin + Vec2{place / Rasters::kShifts, 0} + glyph.offset}, ink);
            } else {
                const Patch& glyph = glyphOf(character, em, 0);
                Stamp(glyph, fromEms * Affine{.origin = Vec2{along * em, 0} + glyph.offset}, ink);
            }
        });
    }

    Batch batch;
    TextureCache cache;
    Layers layers;
    std::optional<LayerUnderWay> layerUnderWay;
    // `clip` stays as the caller gave it, not cut by `confine`, so that lifting the confinement
    // can bring it back.
    std::optional<Rect> clip, confine;
    Pen pen;
    Rasters rasters{cache};
    Shapes shapes{batch, cache, pen};
    FrameMemory scales;
    bool snapping = true;
    bool isFirstFrame = true;
    // Only grows, even across frames; a layer compares the count before and after its drawing.
    int softened = 0;
};

Painter::Painter(SDL_Renderer& renderer) : state_(std::make_unique<State>(renderer)) {}

// Defined here because destroying the `unique_ptr` needs the whole of `State`.
Painter::~Painter() = default;

void Painter::Clear(Color color) {
    // A fresh pen keeps the current blend out of it. Ink is multiplied by its alpha, so
    // half-transparent white clears to mid grey.
    Pixel ink = Pen{}.Ink(color);
    // The screen keeps no transparency of its own.
    ink.a = 255;
    state_->batch.ClearScreen(ink);
}

void Painter::SetTransform(const Affine& toPixels) {
    state_->pen.toPixels = toPixels;
    // Taken from the lengths of the axes, so it holds for turned transforms too. It has to change
    // together with `toPixels`.
    state_->pen.scale = {glm::length(toPixels.x), glm::length(toPixels.y)};
}

void Painter::SetClip(std::optional<Rect> pixels) {
    state_->clip = pixels;
    if (const auto& confine = state_->confine) pixels = pixels ? Intersection(*pixels, *confine) : *confine;
    // Rounds both edges rather than the size, so that clips meeting at 10.4 both stop at 10, with
    // no gap or overlap.
    if (pixels) pixels = Rect{glm::round(pixels->min), glm::round(pixels->Max()) - glm::round(pixels->min)};
    state_->batch.SetClip(pixels);
}

void Painter::Confine(std::optional<Rect> pixels) {
    state_->confine = pixels;
    SetClip(state_->clip);
}

void Painter::SetBlend(Blend blend) {
    state_->pen.blend = blend;
}

void Painter::SetSnapping(bool snapping) {
    state_->snapping = snapping;
}

void Painter::SetNoting(bool noting) {
    state_->scales.SetNoting(noting);
    state_->rasters.SetNoting(noting);
}

void Painter::Fill(const Rect& rect, float radius, Color top, Color bottom) {
    if (IsEmpty(rect) || !(state_->pen.Shows(top) || state_->pen.Shows(bottom))) return;
    state_->shapes.Fill(state_->Snapped(rect, radius), radius, top, bottom);
}

void Painter::Outline(const Rect& rect, float radius, float width, Color color) {
    if (IsEmpty(rect) || width <= 0 || !state_->pen.Shows(color)) return;
    const float scale = state_->pen.MeanScale();
    // At scale 0.4 a width of 1 would round to 0 pixels; it is raised to 1 pixel, which is 2.5
    // units.
    if (state_->Snaps()) width = std::max(1.0f, std::round(width * scale)) / scale;
    state_->shapes.Outline(state_->Snapped(rect, radius), radius, width, color);
}

void Painter::Surround(const Rect& hole, float radius, float softness, float reach, Color color) {
    if (state_->pen.Shows(color)) state_->shapes.Surround(hole, radius, softness, reach, color);
}

void Painter::Arc(Vec2 centre, float innerRadius, float outerRadius, float from, float sweep, Color color) {
    if (!(outerRadius > innerRadius && outerRadius > 0) || sweep == 0 || !state_->pen.Shows(color)) return;
    state_->shapes.Arc(centre, std::max(innerRadius, 0.0f), outerRadius, from, sweep, color);
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
    if (width <= 0 || !state_->pen.Shows(color)) return;
    const Affine outer = state_->pen.toPixels;
    // Moves the origin to the middle of the line and turns the x axis along it. From (0, 0) to
    // (30, 40) with width 4, the rectangle is 54 by 4, and its radius, cut down to 2, rounds the
    // ends about the two points.
    SetTransform(outer * Affine::From((from + to) / 2.0f, AngleOf(to - from), {1, 1}));
    state_->shapes.Fill(Rect::Around({0, 0}, {glm::distance(from, to) + width, width}), width, color, color);
    // The pen is shared, so whatever is drawn next would be turned as well without this.
    SetTransform(outer);
}

void Painter::Ribbon(std::span<const RibbonPoint> points, float softness) {
    if (points.size() > 1 && state_->pen.Shows(Color{})) state_->shapes.Ribbon(points, softness);
}

void Painter::Glow(Vec2 centre, float radius, Color color) {
    if (radius > 0 && state_->pen.Shows(color)) state_->shapes.Glow(centre, radius, color);
}

void Painter::Draw(const Picture& picture, const Rect& rect, Color tint) {
    State& state = *state_;
    if (!picture || IsEmpty(rect) || !state.pen.Shows(tint)) return;
    const Vec2 pixels = rect.size * state.pen.scale;
    const float length = LengthFor(picture, pixels);

    const bool snaps = state.Snaps();
    const Patch* exact = snaps ? state.rasters.ExactPicture(picture, ToInt(length + 0.5f)) : nullptr;
    if (!exact) {
        // A picture whose size keeps changing is drawn from a shared size, softer.
        if (snaps) ++state.softened;
        return state.Stretch(state.rasters.ScalablePicture(picture, length, false), rect, tint);
    }

    const Vec2 misfit = glm::abs(exact->size - pixels);
    // A 100 by 50 picture over 200 by 150 pixels is rasterised at 300 by 150, a misfit of 100, and
    // has to be stretched. Opaque ones always fill the snapped rectangle, to meet their
    // neighbours.
    if (exact->opaque || std::max(misfit.x, misfit.y) > 2)
        return state.Stretch(*exact, state.Snapped(rect, 0), tint);
    // A misfit of up to 2 pixels is left as it is, since stretching it away would blur the
    // picture.
    state.Stamp(*exact, {.origin = glm::round(state.pen.toPixels * rect.min)}, state.pen.Ink(tint));
}

void Painter::DrawSilhouette(const Picture& picture, const Rect& rect, Color color) {
    State& state = *state_;
    if (!picture || IsEmpty(rect) || !state.pen.Shows(color)) return;
    const float length = LengthFor(picture, rect.size * state.pen.scale);
    // The raster is white, so the tint alone gives the colour.
    state.Stretch(state.rasters.ScalablePicture(picture, length, true), rect, color);
}

void Painter::Text(std::string_view text, Vec2 start, const Font& font, Color color) {
    state_->Lay(text, start, font, color, [&](char32_t character, float em, int shift) -> const Patch& {
        return state_->rasters.Glyph(font.weight, character, em, shift);
    });
}

void Painter::TextEdge(std::string_view text, Vec2 start, const Font& font, float reach, Color color) {
    const float pixels = font.size * std::max(state_->pen.scale.x, state_->pen.scale.y);
    state_->Lay(text, start, font, color, [&](char32_t character, float em, int shift) -> const Patch& {
        // Scales the reach to the raster: 3 pixels round text of 20 pixels drawn from an em of 24
        // become 3.6, so 4. `Lay` returns before calling this for a size of 0, which would divide
        // by zero.
        const int inRaster = std::max(1, ToInt(reach * em / pixels + 0.5f));
        return state_->rasters.GlyphEdge(font.weight, character, em, shift, inRaster);
    });
}

Tally Painter::StartTally() {
    return state_->batch.StartTally();
}

Tally Painter::EndTally(const Tally& outer) {
    return state_->batch.EndTally(outer);
}

bool Painter::HasLayer(LayerId layer) const {
    return state_->layers.Has(layer);
}

bool Painter::BeginLayer(LayerId layer, const Rect& pixels) {
    State& state = *state_;
    if (state.layerUnderWay) throw std::logic_error("a layer is drawn inside another");
    if (!state.layers.Begin(layer, pixels)) return false;
    // Set only once the layer has begun: after a false return, `EndLayer` must not be called, as
    // its `value()` would throw.
    state.layerUnderWay = {layer, state.scales.Mark(), state.Softened()};
    return true;
}

bool Painter::EndLayer() {
    State& state = *state_;
    const LayerUnderWay drawn = state.layerUnderWay.value();
    state.layerUnderWay.reset();
    state.layers.End(drawn.id, state.scales.Since(drawn.scalesMark));
    return state.Softened() == drawn.softenedBefore;
}

void Painter::DrawLayer(LayerId layer) {
    // Notes the scales that the layer was drawn with, though nothing is drawn afresh. Otherwise
    // they would look new, and so soft, when the layer is next redrawn.
    state_->scales.Note(state_->layers.Show(layer));
}

void Painter::KeepLayer(LayerId layer) {
    state_->layers.Keep(layer);
}

bool Painter::BeginLayerCopy(LayerId layer) {
    return state_->layers.BeginCopy(layer);
}

void Painter::EndLayerCopy() {
    state_->layers.EndCopy();
}

void Painter::Flush() {
    state_->batch.Finish();
}

void Painter::Record(FrameRecording* into) {
    // What is still batched belongs to the time before the switch, whether recording starts or
    // stops here.
    Flush();
    state_->batch.Record(into);
}

void Painter::Replay(const FrameRecording& recording) {
    // Keeps what was drawn earlier beneath the replayed calls.
    Flush();
    state_->batch.Replay(recording);
}

void Painter::AwaitPictures() {
    state_->rasters.AwaitPictures();
}

FrameCost Painter::EndFrame() {
    State& state = *state_;
    Flush();
    state.confine.reset();
    // Comes after `confine` is reset, or the old confinement would be set as the clip again.
    SetClip(std::nullopt);
    state.pen = {};
    state.snapping = true;
    state.isFirstFrame = false;
    state.layers.NextFrame();
    state.scales.NextFrame();
    state.rasters.NextFrame();
    state.cache.NextFrame();
    FrameCost cost = state.batch.TakeCost();
    cost.layerTextures = state.layers.TakeMade();
    cost.layerPixels = state.layers.HeldPixels();
    return cost;
}

}  // namespace redoubt
