#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Clipper.h"
#include "engine/graphics/FrameCost.h"

namespace redoubt {

/// Gathers triangles, in pixels of the target, for as long as they can go to the renderer in one call.
///
/// Colours are premultiplied. Light is therefore added by a colour with no alpha, within the same call.
class Batch {
public:
    explicit Batch(SDL_Renderer& renderer);

    /// What the next triangles are drawn with. No texture means plain colour; `opaque` ones skip blending.
    void Use(SDL_Texture* texture, bool opaque = false);
    void SetClip(std::optional<Rect> pixels);

    /// The index that the next vertex will have.
    int NextVertex() const { return static_cast<int>(vertices_.size()); }
    void AddVertex(Vec2 position, Pixel color, Vec2 uv) { vertices_.push_back({position, color, uv}); }
    void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    /// Fills the cells between `rows` by `columns` vertices that were added row by row from `first` on.
    void AddGrid(int first, int rows, int columns);

    void Flush();
    /// The calls to the renderer, and the triangles they drew, since the last time this was asked.
    FrameCost TakeCost();

private:
    /// Sends the renderer's queue on to the graphics driver, and asks it to start drawing.
    void Submit();

    SDL_Renderer& renderer_;
    SDL_Texture* texture_ = nullptr;
    bool opaque_ = false;
    std::optional<Rect> clip_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    Clipper clipper_;
    /// The driver's own call to start drawing, where it is OpenGL.
    void (*glFlush_)() = nullptr;
    int unsubmitted_ = 0;
    FrameCost cost_;
};

}  // namespace redoubt
