#pragma once

#include "engine/core/Failures.h"
#include "engine/physics/Collider.h"
#include "framework/actors/GameActor.h"
#include "rules/ConfigManager.h"
#include "rules/bots/BotCtrl.h"
#include "rules/bots/BotKinds.h"

namespace redoubt {

class EnemyCtrl;

/// A bot: it wanders around the tower through its cooldown, then hovers with its circle on, over and over.
class BaseAircaft : public GameActor, public TriggerListener {
protected:
    /// In seconds.
    struct Cycle {
        float duration, coolDown;
    };

    /// Reads the bot's stats, once.
    virtual Cycle SetUp() = 0;
    /// When an enemy enters the circle, or the circle comes on over it.
    virtual void Affect(EnemyCtrl&) {}

    template <class Kind = SO_Bot_Base>
    const Kind& Record() const {
        const Kind* record = Cfg().botCtrl.BotManager().GetDataById<Kind>(typeBot);
        if (!record) throw AssetError("data/bots.json", "has no fitting row for " + EnumName(typeBot));
        return *record;
    }

private:
    void OnCreate() override;
    void OnEnable() override { Run(MoveOutAndStartOrbit()); }
    void OnTriggerEnter(Collider& other) override;

    Routine MoveOutAndStartOrbit();
    Routine OrbitLoop();
    Routine Wander();
    void ActiveSkill(bool on);

    const TypeBot typeBot = Settings().Enum<TypeBot>("typeBot");
    const float moveSpeed = Settings().Float("moveSpeed");
    const float rotateSpeed = Settings().Float("rotateSpeed");
    CircleCollider& circleCollider = Sibling<CircleCollider>();
    Node& fx = Find("fx");

    Cycle cycle_{};
    Vec2 TargetPos{0, 0};
    float updateTimer = 0;
};

}  // namespace redoubt
