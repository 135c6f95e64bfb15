#pragma once

#include "engine/world/Renderer.h"

namespace redoubt {

/// A picture in the world: `<sprite picture="enemies/Normal" size="0.75"/>`.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    /// Lights the whole shape up for a moment, as when it is hit.
    void Flash(Color light = {});

    Picture picture;
    /// In metres. A height of 0 follows from the width and the picture's shape.
    Vec2 size;

private:
    void OnEnable() override;
    float Reach() const override;
    void Paint(WorldPass& pass) override;

    Vec2 FullSize() const;
    void PaintOverView(WorldPass& pass) const;

    /// The point of the picture that is on the node, from (0, 0) at its bottom left to (1, 1).
    Vec2 pivot_;
    bool coversView_;
    Color flash_;
    double flashEnds_ = 0;
};

}  // namespace redoubt
