#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace redoubt {

/// Carries a bomb to the place where it will lie in wait.
class BombFly : public Component {
public:
    void Fly(Vec2 target);

private:
    void OnDisable() override { flight_.Kill(); }

    Tween flight_;
};

}  // namespace redoubt
