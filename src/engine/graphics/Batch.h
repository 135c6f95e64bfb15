#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/graphics/Clipper.h"
#include "engine/graphics/FrameCost.h"
#include "engine/graphics/Tally.h"

namespace redoubt {

/// One call to the renderer, kept so that it can be made again without the painter.
struct DrawnBatch {
    SDL_Texture* texture;
    bool opaque;
    /// Sampled at the nearest texel, for a texture shown pixel for pixel.
    bool sharp;
    std::optional<Rect> clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};
using FrameRecording = std::vector<DrawnBatch>;

/// Gathers triangles, in pixels of the target, for as long as they can go to the renderer in one call.
///
/// Colours are premultiplied. Light is therefore added by a colour with no alpha, within the same call.
class Batch {
public:
    explicit Batch(SDL_Renderer& renderer);

    /// What the next triangles are drawn with. No texture means plain colour; `opaque` ones skip blending;
    /// `sharp` ones show the texture pixel for pixel, where sampling the nearest texel shows just what
    /// smoothing would, for less work: a batch samples so while all its triangles are sharp, and smooths them
    /// all once one isn't, rather than being cut in two.
    void Use(SDL_Texture* texture, bool opaque = false, bool sharp = false);
    /// In pixels of the screen, wherever the triangles go.
    void SetClip(std::optional<Rect> pixels);
    /// Sends the next triangles to a texture that shows that rectangle of the screen; null sends them to the
    /// screen again. Vertices and clips stay in pixels of the screen.
    void SetTarget(SDL_Texture* texture, const Rect& pixels);

    /// The index that the next vertex will have.
    int NextVertex() const { return static_cast<int>(vertices_.size()); }
    void AddVertex(Vec2 position, Pixel color, Vec2 uv) { vertices_.push_back({position, color, uv}); }
    void AddTriangle(int a, int b, int c) {
        indices_.insert(indices_.end(), {a, b, c});
        Count(a, b, c);
    }
    /// Fills the cells between `rows` by `columns` vertices that were added row by row from `first` on.
    void AddGrid(int first, int rows, int columns);

    void Flush();
    /// Clears the screen with the colour before anything more is drawn on it, unless the first thing drawn
    /// on it covers all of it.
    void ClearScreen(Pixel color);
    /// Says that an opaque rectangle, in pixels of the target, is about to be added: one that covers the
    /// whole screen before anything else is drawn on it makes clearing it needless.
    void NoteOpaque(const Rect& pixels);
    /// Sends what has been gathered, and clears the screen if that is still to be done: before the screen is
    /// read or shown.
    void Finish();
    /// The calls to the renderer, and the triangles they drew, since the last time this was asked.
    FrameCost TakeCost();

    /// Begins a new tally of what is drawn, and returns the one that was running. Nothing is counted while no
    /// tally runs, which spares the world's thousands of pieces.
    Tally StartTally() {
        ++tallies_;
        return std::exchange(tally_, {});
    }
    /// Ends the tally, adds it to the one that was running before it, and returns it.
    Tally EndTally(Tally outer) {
        --tallies_;
        outer.Add(tally_);
        return std::exchange(tally_, outer);
    }

    /// Keeps a copy of each call from now on, until it is given null.
    void Record(FrameRecording* into) { recording_ = into; }
    /// Makes the recorded calls again, straight to the renderer.
    void Replay(const FrameRecording& recording);

private:
    void Count(int a, int b, int c) {
        if (tallies_ > 0) CountTriangle(vertices_[a].position, vertices_[b].position, vertices_[c].position);
    }
    void CountTriangle(Vec2 a, Vec2 b, Vec2 c);
    void Send(const DrawnBatch& call);
    Rect ScreenPixels() const;
    /// Clears the screen, the target now, if it is still to be cleared.
    void ClearIfDue();
    /// Has the texture sampled at the nearest texel, or smoothly.
    void Sample(SDL_Texture& texture, bool sharp);
    /// Sends the renderer's queue on to the graphics driver, and asks it to start drawing.
    void Submit();

    SDL_Renderer& renderer_;
    SDL_Texture* texture_ = nullptr;
    bool opaque_ = false;
    bool sharp_ = false;
    std::optional<Rect> clip_;
    SDL_Texture* target_ = nullptr;
    /// Where the target lies on the screen, when it isn't the screen.
    Rect targetPixels_;
    /// The colour that the screen is still to be cleared with.
    std::optional<Pixel> clearing_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    Clipper clipper_;
    /// The driver's own call to start drawing, where it is OpenGL.
    void (*glFlush_)() = nullptr;
    int unsubmitted_ = 0;
    FrameCost cost_;
    FrameRecording* recording_ = nullptr;
    Tally tally_;
    int tallies_ = 0;
};

}  // namespace redoubt
