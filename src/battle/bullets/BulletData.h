#pragma once

#include "battle/components/Object_Move.h"

namespace redoubt {

/// A bullet's speed, from the row of "data/battle/bullets.json" that its template names.
class BulletData : public Component, public I_MoveData {
public:
    BulletData();

    float spdMove() const override { return speed_; }

private:
    const float speed_;
};

}  // namespace redoubt
