#pragma once

#include "engine/scene/Component.h"

namespace redoubt::mapdrawer {

/// Gives a piece of a map its size.
class DrawerElement : public Component {
public:
    float size = Settings().Float("size");
};

/// The palette that a map is drawn from: the nodes under it are the pieces, and one of them is chosen.
class MapDrawer : public Component {
public:
    /// The piece at `sourceIndex`, or the nearest there is. Null when there are none.
    Node* source() const;
    /// 0 without a source.
    float size() const;

    int sourceIndex = Settings().Int("sourceIndex", 0);
};

}  // namespace redoubt::mapdrawer
