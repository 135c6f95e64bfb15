#pragma once

#include <vector>

#include "engine/world/Renderer.h"

namespace redoubt {

/// Lets one template serve in many colours: paints every element below it that is named "tinted".
class Tinted : public Component {
public:
    /// Each element keeps its own opacity.
    void Paint(Color tint);

private:
    const std::vector<Renderer*> elements_ = FindAll<Renderer>("tinted");
};

}  // namespace redoubt
