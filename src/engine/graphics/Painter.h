#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/graphics/Batch.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/FrameCost.h"
#include "engine/graphics/Layers.h"
#include "engine/graphics/Picture.h"

struct SDL_Renderer;

namespace redoubt {

NAMED_ENUM(Blend, normal, add);

/// One point on the middle line of a ribbon.
struct RibbonPoint {
    Vec2 position;
    float width;
    Color color;
};

/// Draws smooth-edged shapes, pictures and text, batched. Coordinates have y pointing down and go through
/// the transform to the pixels of the target; angles are degrees, clockwise from the x axis.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer);
    ~Painter();

    /// Clears the screen with the colour before anything more is drawn on it. An opaque picture that is the
    /// first thing drawn on it and covers all of it spares the work.
    void Clear(Color color);
    void SetTransform(const Affine& toPixels);
    /// In pixels of the target; nothing lifts the clip.
    void SetClip(std::optional<Rect> pixels);
    /// Keeps what is drawn from now on inside the rectangle, whatever clip is set; null lets it out again.
    void Confine(std::optional<Rect> pixels);
    void SetBlend(Blend blend);
    /// Whether upright things that keep their scale are moved onto whole pixels, as they are when a frame
    /// begins. That makes them sharp, but makes slow movement jerky.
    void SetSnapping(bool snapping);
    /// While false, what is drawn doesn't count towards what the next frame takes as holding still: for a
    /// drawing that is only there to be compared with another.
    void SetNoting(bool noting);

    /// A rounded rectangle that shades from `top` to `bottom`. The radius is cut down to fit.
    void Fill(const Rect& rect, float radius, Color top, Color bottom);
    /// The edge of a rounded rectangle, drawn inside it.
    void Outline(const Rect& rect, float radius, float width, Color color);
    /// What lies outside a rounded rectangle, as far as `reach`. It fades in over the first `softness`.
    void Surround(const Rect& hole, float radius, float softness, float reach, Color color);
    /// Part of a ring; an inner radius of 0 makes it a slice of a disc.
    void Arc(Vec2 centre, float innerRadius, float outerRadius, float from, float sweep, Color color);
    /// A line with round ends.
    void Line(Vec2 from, Vec2 to, float width, Color color);
    /// A band along points. `softness`, from 0 to 1, is the share of its width over which its sides fade.
    void Ribbon(std::span<const RibbonPoint> points, float softness);
    /// A disc of light that fades from its centre to nothing at its rim.
    void Glow(Vec2 centre, float radius, Color color);

    /// Stretches the picture over the rectangle.
    void Draw(const Picture& picture, const Rect& rect, Color tint);
    /// As `Draw`, but the picture's whole shape has the one colour.
    void DrawSilhouette(const Picture& picture, const Rect& rect, Color color);
    /// One line of UTF-8 text, starting at a point on its baseline.
    void Text(std::string_view text, Vec2 start, const Font& font, Color color);
    /// The band round the characters of that text, `reach` pixels of the target wide.
    void TextEdge(std::string_view text, Vec2 start, const Font& font, float reach, Color color);

    /// Begins a new tally of what is drawn, and returns the one that was running.
    Tally StartTally();
    /// Ends the tally, adds it to the one that was running before it, and returns it.
    Tally EndTally(const Tally& outer);

    /// Whether the painter still keeps the layer: one that no frame draws, shows or keeps is let go.
    bool HasLayer(LayerId layer) const;
    /// Sends what is drawn from now on to the layer, which holds that rectangle of the screen's pixels.
    /// Transforms and clips stay those of the screen. False, and what is drawn goes to the screen, when the
    /// layers hold all that they may; a picture that the layer had before is then gone if it was too small.
    bool BeginLayer(LayerId layer, const Rect& pixels);
    /// Sends what is drawn to the screen again. Returns false if the layer shows something softer than it
    /// will be once it holds still (a stand-in for a picture that isn't ready yet, or what has a scale that
    /// the frame before didn't draw), and so needs drawing again soon.
    bool EndLayer();
    /// Shows what the layer holds where it was drawn from, on the screen or in the layer under way.
    void DrawLayer(LayerId layer);
    /// Keeps the layer through this frame, though it isn't shown.
    void KeepLayer(LayerId layer);
    /// Sends what is drawn from now on to a copy of the layer as this frame showed it on the screen, or, in
    /// a copy, as it lies in the layer copied; so what is drawn afresh rounds as what the layer shows did.
    /// False when the frame didn't show it there.
    bool BeginLayerCopy(LayerId layer);
    /// Shows the copy under way where its layer shows, and sends what is drawn where it went before.
    void EndLayerCopy();

    /// Sends what has been drawn so far to the renderer, after the screen's clear if that is still due.
    void Flush();
    /// Keeps a copy of each call to the renderer from now on, until it is given null.
    void Record(FrameRecording* into);
    /// Makes recorded calls again, with none of the painter's work.
    void Replay(const FrameRecording& recording);
    /// Waits for the large pictures that are being rasterised in the background, which stand-ins show until
    /// then, so that the next frame shows them as they are.
    void AwaitPictures();
    /// Ends the frame, and goes back to no transform, no clip, normal blending and snapping. Returns what
    /// the frame asked of the renderer.
    FrameCost EndFrame();

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace redoubt
