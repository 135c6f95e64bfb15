#pragma once

#include "battle/bullets/BulletCollided.h"
#include "battle/components/Object_Move.h"

namespace redoubt {

/// The gun's bullet, which can glance off one enemy toward another.
class BulletBounce : public BulletCollided {
private:
    void Bounce() override;

    Object_Move& objMove = Sibling<Object_Move>();
};

}  // namespace redoubt
