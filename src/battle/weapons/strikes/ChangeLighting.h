#pragma once

#include <vector>

#include "battle/pool/Object_Pool.h"
#include "battle/weapons/WeaponRecord.h"
#include "engine/physics/LayerMask.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleSystem.h"

namespace redoubt {

class EnemyCtrl;

/// One link of a chain of lightning. It leaps to the first enemy that comes into its reach unmarked, where
/// the next link starts.
///
/// It looks around now and then instead of carrying a collider: in a crowd, many links wait at once, each
/// in reach of dozens of enemies.
class ChangeLighting : public GameActor {
public:
    /// Marks the enemy as struck, and takes a link from the pool at its place.
    static ChangeLighting& StartAt(EnemyCtrl& enemy);

    /// For the first link of a chain.
    void ShowSkyBolt() { skyBolt_.SetActive(true); }

private:
    void OnEnable() override;

    Routine Leap();
    Routine Expire();
    /// An unmarked enemy that was out of reach at the last look, or null.
    EnemyCtrl* FindNewcomer();
    void Strike(EnemyCtrl& enemy);
    void StockStun(EnemyCtrl& enemy);
    void ShowLeap(Vec2 end);

    const SO_UW_Active_Change& data_ = WeaponRecord<SO_UW_Active_Change>(UW_ID::THUNDER_BOLT);
    Object_Pool& pool_ = Sibling<Object_Pool>();
    const LayerMask layerMask = LayerMask::Read(Settings(), "layerMask");
    const float reach_ = Settings().Float("reach");

    Node& skyBolt_ = Find("skyBolt");
    LineRenderer& arc_ = Find<LineRenderer>("arc");
    ParticleSystem& fx = Find<ParticleSystem>("fx");
    const int sparks_ = Settings().Int("sparks");
    /// How long a leap takes to fade.
    const float afterglow_ = Settings().Float("afterglow");

    /// The lives of the colliders that were in reach at the last look, in rising order.
    std::vector<std::uint32_t> seen_;
    /// Each stun that this copy deals multiplies it, for the rest of the battle.
    float timeStun = 0.25f;
};

}  // namespace redoubt
