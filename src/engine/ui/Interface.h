#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Widget.h"

namespace redoubt {

/// The root of a tree of widgets. It covers the screen; one of a higher `order` lies on top.
///
/// One with `topBand` stands instead in a band across the top of the window, as high as what it holds needs,
/// and the other canvases lie under the band, so that it hides nothing of theirs: a notice that the player
/// must see without it standing in the way. The band goes when nothing in it is active.
class Canvas : public Widget {
public:
    const int order = Settings().Int("order", 0);
    const bool isTopBand = Settings().Bool("topBand", false);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Lays out, draws and hit-tests the canvases. Layout is lazy: it runs when something asks where things are.
///
/// What has held still for a while is drawn once into a layer of its own, which later frames show as one
/// picture, until something inside it changes: a widget's text, picture, colour or other look (it marks
/// itself), or the place, size, scale, turn, opacity or activity of a node, or the window's size or scale
/// (all of which each frame compares with the one before). Whatever a full-screen opaque background hides is
/// not drawn, and what lies under the canvases is drawn only where no opaque background across the screen
/// hides it.
class Interface {
public:
    /// How many frames in a row a part must be the same before it is given a layer: more than a counter
    /// that ticks each second stays the same, so that what holds one is drawn piece by piece, rather than
    /// into a layer that lasts a second.
    static constexpr int kStillFrames = 90;

    static void InvalidateLayout();
    static void UpdateLayout();
    /// Draws the canvases over what `drawUnder` draws, which is kept to the part of the screen they leave in
    /// view, and left out when they hide all of it.
    static void Draw(Painter& painter, const std::function<void(Painter&)>& drawUnder = {});
    /// How `DrawAfresh` draws what `Draw` showed from a layer: piece by piece on what lies under it, or into
    /// a copy of that layer first, which rounds each channel once more, as the layer did.
    enum class Afresh { pieceByPiece, throughLayerCopies };
    /// Draws what `Draw` drew in this frame once more, all of it piece by piece: no layer is shown or made,
    /// nothing hidden or off the screen is left out, and nothing that `Draw` remembers from frame to frame
    /// changes. What it draws is the frame as it ought to look, to check `Draw`'s against.
    static void DrawAfresh(Painter& painter, const std::function<void(Painter&)>& drawUnder = {},
                           Afresh way = Afresh::pieceByPiece);

    /// The topmost widget that stops the pointer at a point of the canvas or of the band above it, or null.
    static Widget* HitTest(Vec2 point);
    /// Every active widget, in drawing order.
    static std::vector<Widget*> ActiveWidgets();

private:
    /// How high the band across the top must be for the canvases that stand in it.
    static float TopBandHeight();
    /// Notes, after layout, what each widget and those inside it that don't clip cover.
    static void MeasureReach(Widget& widget);
    /// Takes in the widget's opacity, place and look; false when nothing of it shows, nor of those inside it.
    static bool Enter(const Widget& widget, Brush& brush);
    /// Works out whether the widget and those inside it are as they were drawn in the last frame, and what
    /// hides what. Returns the widget's fingerprint.
    static std::uint64_t Survey(Widget& widget, Brush brush, int& order);
    /// Notes what the widget's background hides, where it reaches across the screen.
    static void NoteOpaque(const Widget& widget, const Brush& brush, int order);
    /// The part of the screen that what lies under the interface shows in, if any.
    static std::optional<Rect> UnderShown();
    /// Where pieces are drawn: on the screen, into a layer, or on the screen afresh.
    enum class Pass { screen, layer, afresh };
    /// Draws every canvas, each kept to its own part of the window.
    static void DrawCanvases(Painter& painter, Pass pass);
    static void Draw(Widget& widget, Brush brush, Pass pass);
    static void DrawPieces(Widget& widget, const Brush& brush, Pass pass);
    static void DrawLayer(Widget& widget, const Brush& brush);
    static Widget* HitTest(Widget& widget, Vec2 pointInParent, bool isHittable);
};

}  // namespace redoubt
