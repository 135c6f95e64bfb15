#pragma once

#include <vector>

#include "engine/core/Table.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

namespace redoubt {

NAMED_ENUM(NodeProperty, x, y, scale, scaleX, scaleY, rotation, opacity, active);

/// How one property of one node changes during a clip.
struct Track {
    struct Key {
        float time;
        float value;
        /// Of the way from the key before.
        Easing ease;
    };

    /// Reads a value to go to, a list of values spread evenly, or a list of [time, value, ease].
    static std::vector<Key> ReadKeys(const Table& keys, float seconds, EasingType ease);

    /// Until the first key, the value is on its way from `start`.
    float At(float time, float start) const;
    /// Whether a relative value multiplies the node's own, rather than adding to it.
    bool IsFactor() const;
    float Get(const Node& node) const;
    void Set(Node& node, float value) const;

    /// An index into the targets of the clip's set.
    std::size_t target;
    NodeProperty property;
    std::vector<Key> keys;
};

}  // namespace redoubt
