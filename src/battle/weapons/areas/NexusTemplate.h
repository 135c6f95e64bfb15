#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// One vortex of the void nexus. It hurts an enemy as it catches it, marks it for more gold, and whirls it
/// in.
class NexusTemplate : public GameActor, public TriggerListener {
public:
    void Fly(Vec2 target, float size);

private:
    struct Captive {
        Node* enemy;
        /// Where on its orbit it is drawn to, in degrees.
        float angle;
    };

    void OnEnable() override { Run(Open()); }
    void OnDisable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    /// Also as an enemy dies, so its copy's next life is free.
    void OnTriggerExit(Collider& other) override;

    Routine Open();

    CircleCollider& circleCollider = Sibling<CircleCollider>();
    Node& sizeVoid = Find("sizeVoid");
    Node& fxNexus = Find("fxNexus");
    Tween flight_;
    std::vector<Captive> enemies;
};

}  // namespace redoubt
