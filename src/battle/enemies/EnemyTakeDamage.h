#pragma once

#include "battle/components/Object_TakeDamage.h"
#include "battle/enemies/ContactCount.h"
#include "battle/enemies/EnemyData.h"
#include "battle/flow/Tags.h"

namespace redoubt {

/// Scales a hit by the marks that are on the enemy, and takes it off its health.
class EnemyTakeDamage : public Object_TakeDamage, public TriggerListener {
public:
    bool isBoss() const { return enemyData.typeMonster == TypeMonster::Boss; }
    /// Whether it stands in a guardian's veil, which turns aside most of every hit.
    bool isGuardianVial() const { return veils_.Any(); }
    bool IsMarked() const { return isFlagTomahawk || bonusDamage > 1; }

    /// The void nexus's mark: more gold at its death.
    void IncreareGoldBonus(double bonus) { enemyData.goldBonusVoidNexus += bonus; }
    /// The support bot's mark: a factor on every later hit. One below 1 is ignored.
    void IncreareDmgBonus(float bonus);
    /// The mark of a tomahawk that it survived: the next one is amplified.
    void FlagTomahawk();
    bool IsFlagTomahawk() const { return isFlagTomahawk; }

    /// When it has been marked, or has entered or left a veil.
    Signal<> OnMarksChanged;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Receive(Damager& hit) override;

    EnemyData& enemyData = Sibling<EnemyData>();
    Node& hpbar = Find("hpbar");
    ContactCount veils_{Tags::kGuardianVeil};
    float bonusDamage = 1;
    bool isFlagTomahawk = false;
};

}  // namespace redoubt
