#pragma once

#include "engine/physics/Collider.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// A circle that swells from the tower now and then and pushes back every enemy but a boss. It keeps real
/// time, so the game's speed doesn't hurry it, but it waits out a pause.
class TowerImpluseWave : public GameActor, public TriggerListener {
private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override { ImpulseWaveDeffense(other); }

    void Init();
    void ActiveImpulseWave();
    void ImpulseWaveDeffense(Collider& other);
    void SetRadius(float radius);

    CircleCollider& circleCollider = Sibling<CircleCollider>();
    Node& fxImpulseWave = Find("fxImpulseWave");

    /// The full radius.
    float sizeImpulseInGame = 0;
    /// The rest between two waves; 0 for a tower without the module.
    float timeActiveImpulseWave = 0;
    float timer = 0;
    /// How long the present wave has run.
    float age_ = 0;
};

}  // namespace redoubt
