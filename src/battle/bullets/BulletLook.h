#pragma once

#include "engine/scene/Component.h"

namespace redoubt {

/// Shows a bullet's node "plain", or its node "critical" when it carries a critical hit.
class BulletLook : public Component {
private:
    void OnCreate() override;

    Node& plain_ = Find("plain");
    Node& critical_ = Find("critical");
};

}  // namespace redoubt
