#pragma once

#include "framework/actors/GameActor.h"

namespace redoubt {

/// Something that has a speed, in units a second.
class I_MoveData {
public:
    virtual ~I_MoveData() = default;
    virtual float spdMove() const = 0;
};

/// The heading of something that moves. Its node "graphic" is drawn pointing right, and turns with it.
class Object_Move : public GameActor {
public:
    float speedMove() const { return moveData.spdMove(); }

    void SetDirectionMove(Vec2 direction) {
        directionMove = Normalized(direction);
        graphic.rotation = AngleOf(direction);
    }

protected:
    Vec2 directionMove{0, 0};

private:
    const I_MoveData& moveData = Sibling<I_MoveData>();
    Node& graphic = Find("graphic");
};

}  // namespace redoubt
