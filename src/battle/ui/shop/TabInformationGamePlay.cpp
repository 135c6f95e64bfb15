/*
 * Shows three tower stats and recomputes all of them whenever one of the listed events reports a
 * change to upgrades, cards, sets or bonus health. Damage and attack speed are worked out here
 * from their factors, while health is read from the tower itself.
 */
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/Stats.h"
#include "battle/tower/TowerCtrl.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Label.h"
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "rules/ConfigManager.h"
#include "rules/workshop/UpgradeInforCtrl.h"

namespace redoubt {

/// The tower's damage, attack speed and health, above the shop. The levels bought in a battle end when it
/// is hidden, so it must stay shown to the end.
class TabInformationGamePlay : public GameActor {
    void OnStart() override {
        using enum EventID;
        for (const EventID event : {UpgraderTowerInGame, OnUpgradeSubjectSuccessLab, OnSetChanged,
                                    OnChangedTabCard, ShockwaveBonusHealth, OnLevelCardChanged}) {
            EventDispatcher::AddEvent(event, this, &TabInformationGamePlay::UpdateStatInGame);
        }
        // Events only announce later changes, so the first values have to be filled in here.
        UpdateStatInGame();
    }

    void OnDisable() override {
        // The tab can be disabled when the config manager is already gone, so the instance is
        // checked before Cfg() is used.
        if (ConfigManager::instance()) Cfg().upgraderCtrl.ResetDictInGame();
    }

    void UpdateStatInGame() {
        const float damage =
            Stats::Workshop(UpgraderID::attack_damage) * Stats::CardFactor(CardID::COMMON_DAMAGE);
        // The relic bonus is applied last, to the damage that already includes workshop and card.
        AnimateText(txtDamage, Stats::Relic(BonusTypeRelic::TowerDamage, damage));
        AnimateText(txtAtkSpeed,
                    Stats::Workshop(UpgraderID::attack_speed) * Stats::CardFactor(CardID::EPIC_ATK_SPD));
        SetUpUIHealth();
    }

    // Taken from the tower's own data, so the label agrees with the maximum it plays with.
    void SetUpUIHealth() { AnimateText(txtHp, GPm()->Tower().towerData.maxHP()); }

    static void AnimateText(Label& textUI, float newValue) {
        textUI.SetText(Extensions::FormatCompactNumber(newValue));
    }

    Label& txtDamage = Find<Label>("txtDamage");
    Label& txtAtkSpeed = Find<Label>("txtAtkSpeed");
    Label& txtHp = Find<Label>("txtHp");
};

REGISTER_COMPONENT(TabInformationGamePlay);

}  // namespace redoubt
