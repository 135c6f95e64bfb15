#pragma once

#include "battle/components/Object_Move.h"
#include "battle/pool/Object_Pool.h"

namespace redoubt {

/// Flies straight on, and gives the bullet back once it is far out of sight.
class BulletMovement : public Object_Move {
private:
    void OnEnable() override { _originalPos = node.position; }
    void OnUpdate() override;

    Object_Pool& _objPool = Sibling<Object_Pool>();
    Vec2 _originalPos{0, 0};
};

}  // namespace redoubt
