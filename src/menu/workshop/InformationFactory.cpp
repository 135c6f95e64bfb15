/*
 * Shows the tower's damage, attack speed and health in the workshop's header. Each figure starts
 * from the workshop stat and is raised by its card in WithCard; damage and health then go through
 * the relics as well, while attack speed does not. The three are worked out afresh at every
 * update, so nothing is stored that could go stale.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Label.h"
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "rules/ConfigManager.h"
#include "rules/cards/CardInforCtrl.h"
#include "rules/relics/RelicsCtrl.h"
#include "rules/workshop/UpgradeInforCtrl.h"

namespace redoubt {

/// The workshop's header: the damage, attack speed and health that the tower takes into a battle.
class InformationFactory : public GameActor {
    void OnCreate() override {
        using enum EventID;
        // A change to the upgrades, research, cards or relics can alter a figure. A new source of
        // bonuses needs its event in this list, or the header keeps the old number until it is
        // next enabled.
        for (const EventID event : {UpgraderTowerBaseGame, OnUpgradeSubjectSuccessLab, OnSetChanged,
                                    OnChangedTabCard, OnLevelCardChanged}) {
            EventDispatcher::AddEvent(event, this, &InformationFactory::UpdateStatBase);
        }
    }

    void OnEnable() override { UpdateStatBase(); }

    void UpdateStatBase() {
        const RelicsCtrl& relics = Cfg().relicsCtrl;
        const float damage = WithCard(UpgraderID::attack_damage, CardID::COMMON_DAMAGE);
        const float speed = WithCard(UpgraderID::attack_speed, CardID::EPIC_ATK_SPD);
        const float health = WithCard(UpgraderID::health, CardID::COMMON_HEALTH);
        // The relics are given the damage already raised by the card, so the two bonuses build on
        // each other.
        txtDamage.SetText(
            Extensions::FormatCompactNumber(relics.PercentRelic(BonusTypeRelic::TowerDamage, damage)));
        txtAtkSpeed.SetText(Extensions::FormatCompactNumber(speed));
        txtHp.SetText(
            Extensions::FormatCompactNumber(relics.PercentRelic(BonusTypeRelic::TowerHealth, health)));
    }

    // The card's stat is a percentage: a base of 50 with a card at 20 gives 50 * 1.2 = 60, and a
    // card at 0 leaves the base as it is.
    static float WithCard(UpgraderID stat, CardID card) {
        return Cfg().upgraderCtrl.GetStatBase(stat) * (1 + Cfg().cardCtrl.GetCurrentStat(card) / 100);
    }

    Label& txtDamage = Find<Label>("txtDamage");
    Label& txtAtkSpeed = Find<Label>("txtAtkSpeed");
    Label& txtHp = Find<Label>("txtHp");
};

REGISTER_COMPONENT(InformationFactory);

}  // namespace redoubt
