#pragma once

#include "engine/scene/Node.h"

namespace redoubt {

/// Lets the tutorial take every button out of the pointer's reach. Buttons made later are not affected.
class ControlAllButton {
public:
    /// Leaves only the button on that node.
    static void ActiveButton(const Node& button);
    static void DeactiveAllButton();
    static void ActiveAllButton();
};

}  // namespace redoubt
