#pragma once

#include <memory>
#include <vector>

#include "battle/components/Object_Destroy.h"
#include "engine/core/Signal.h"
#include "engine/physics/Collider.h"

namespace redoubt {

class EnemyCtrl;

/// What one bullet does besides its damage.
struct BulletEffects {
    static constexpr float kFullPower = 100;

    float slowPower = 0;
    float slowTime = 0;
    /// The splash, in percent.
    float areaDmg = 0;
    /// The percentage of its record's damage that the bullet deals.
    float multiPower = kFullPower;
    bool isBounce = false;
    float timeStun = 0;
    bool isKnockBack = false;
    /// A head shot kills whatever it hits.
    bool isDeadHit = false;
};

/// The hit of anything that the tower shoots. It hits an enemy at most once in a flight, and its
/// `Object_Destroy` ends it at the first; a template without one passes through them all.
class BulletCollided : public GameActor, public TriggerListener {
public:
    void SetUp(const Damager& record, const BulletEffects& rolled = {});
    /// Arms it with a record that lasts the battle. Each hit is dealt with a copy, so that only a tomahawk's
    /// amplification stays in it.
    void SetUp(std::shared_ptr<Damager> lasting);

    /// When it is armed.
    Signal<const Damager&> OnArmed;

protected:
    /// Sends it on after a hit.
    virtual void Bounce() {}
    bool HasHit(const Collider& enemy) const;

    Object_Destroy* const objDestroy = node.Get<Object_Destroy>();
    const LayerMask enemiesLayer = LayerMask::Read(Settings(), "enemiesLayer");
    int countBounce = 0;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void StealLife() const;
    void AmplifyTomahawk();
    void HeadShot(EnemyCtrl& enemy);
    void Strike(EnemyCtrl& enemy);
    void Splash(Vec2 centre, const Collider& struck);

    const bool isTomahawk = Settings().Bool("isTomahawk", false);
    Damager damager;
    std::shared_ptr<Damager> lasting_;
    BulletEffects effects_;
    /// The lives of the colliders hit in this flight.
    std::vector<std::uint32_t> cols2dCollided;
    float radiusOverlapCircle = 1.5f;
};

}  // namespace redoubt
