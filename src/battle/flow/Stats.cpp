/*
 * Passes each read on to the config's controller for that source and combines the results without
 * keeping any of them.
 */
#include "battle/flow/Stats.h"

#include "framework/helpers/Extensions.h"
#include "rules/ConfigManager.h"
#include "rules/cards/CardInforCtrl.h"
#include "rules/lab/LabInforCtrl.h"
#include "rules/relics/RelicsCtrl.h"
#include "rules/workshop/UpgradeInforCtrl.h"

namespace redoubt {

float Stats::Workshop(UpgraderID id) {
    return GameActor::Cfg().upgraderCtrl.GetStatCurrent(id);
}

float Stats::Card(CardID id) {
    return GameActor::Cfg().cardCtrl.GetCurrentStat(id);
}

float Stats::Lab(IdSubjectType id) {
    return GameActor::Cfg().labCtrl.GetCurrentProperty(id);
}

float Stats::Relic(BonusTypeRelic kind, float value) {
    return GameActor::Cfg().relicsCtrl.PercentRelic(kind, value);
}

// The two bonuses multiply: an attack damage of 50 with a 20 % card and a bonus of 30 gives 50 *
// 1.2 * 1.3 = 78. A bonus of 0 leaves the carded damage as it is.
float Stats::RaisedDamage(UpgraderID bonus) {
    return Workshop(UpgraderID::attack_damage) * CardFactor(CardID::COMMON_DAMAGE) *
           (1 + Workshop(bonus) / 100);
}

bool Stats::Roll(UpgraderID chance) {
    return Extensions::Chance(Workshop(chance));
}

}  // namespace redoubt
