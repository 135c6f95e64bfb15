#pragma once

#include "battle/weapons/WeaponRecord.h"
#include "engine/physics/Collider.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleSystem.h"

namespace redoubt {

class EnemyCtrl;

/// One link of a chain of lightning. It leaps to the first unmarked enemy in reach, where the next link
/// starts.
class ChangeLighting : public GameActor, public TriggerListener {
public:
    /// Marks the enemy as struck, and takes a link from the pool at its place.
    static ChangeLighting& StartAt(EnemyCtrl& enemy);

    /// For the first link of a chain.
    void ShowSkyBolt() { skyBolt_.SetActive(true); }

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void Strike(EnemyCtrl& enemy);
    void StockStun(EnemyCtrl& enemy);
    void ShowLeap(Vec2 end);
    Routine ReturnSoon();

    const SO_UW_Active_Change& data_ = WeaponRecord<SO_UW_Active_Change>(UW_ID::THUNDER_BOLT);
    Collider& reach_ = Sibling<Collider>();
    Node& skyBolt_ = Find("skyBolt");
    LineRenderer& arc_ = Find<LineRenderer>("arc");
    ParticleSystem& fx = Find<ParticleSystem>("fx");
    const int sparks_ = Settings().Int("sparks");

    /// Each stun that this copy deals multiplies it, for the rest of the battle.
    float timeStun = 0.25f;
};

}  // namespace redoubt
