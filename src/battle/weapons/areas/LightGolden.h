#pragma once

#include "engine/physics/Collider.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// The golden sanctuary's light. An enemy that dies in it pays more silver and gold.
class LightGolden : public GameActor, public TriggerListener {
public:
    /// Sizes the light and switches it off.
    void SetUp(float radius);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ReadBonus();

    CircleCollider& circleCollider = Sibling<CircleCollider>();
    float bonus = 0;
};

}  // namespace redoubt
