#pragma once

#include "engine/scene/Component.h"

namespace redoubt {

/// Shows on a tab's button whether the tab is the selected one.
class ButtonTab : public Component {
public:
    virtual void Activate(bool selected) = 0;
};

}  // namespace redoubt
