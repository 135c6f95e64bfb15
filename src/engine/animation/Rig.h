#pragma once

#include <vector>

#include "engine/animation/ClipSet.h"

namespace redoubt {

/// The nodes that a set of clips moves, and where each track found its node when its clip began.
class Rig {
public:
    /// Finds the set's targets below `root`, and takes their present values as those of the layout.
    Rig(const ClipSet& set, Node& root);

    void Begin(const Clip& clip);
    /// Poses the nodes as the clip has them at `time`; a `weight` below 1 mixes in where they began.
    void Pose(const Clip& clip, float time, float weight);

private:
    struct Binding {
        Handle<Node> node;
        float rest;
        float start;
    };

    Binding* BindingsOf(const Clip& clip);

    const ClipSet& set_;
    /// One for each track of each clip, in order.
    std::vector<Binding> bindings_;
    std::vector<std::size_t> firstBinding_;
};

}  // namespace redoubt
