#pragma once

#include "engine/world/PathHistory.h"
#include "engine/world/Renderer.h"

namespace redoubt {

/// A streak that thins and fades behind a moving node: `<trail seconds="0.2" width="0.2" color="teal"/>`.
class TrailRenderer : public Renderer {
public:
    TrailRenderer();

    /// Forgets the way so far, for a node that has jumped.
    void Clear() { path_.Clear(); }

private:
    void OnEnable() override;
    float Reach() const override { return kUnbounded; }
    void Paint(WorldPass& pass) override;

    float seconds_;
    float width_;
    PathHistory path_;
};

}  // namespace redoubt
