/*
 * Adds the rule controllers to its own node as components and keeps a reference to each. Members
 * are initialised in the order the header declares them, so a new controller belongs at the same
 * place in both lists.
 */
#include "rules/ConfigManager.h"

#include "engine/layout/ComponentTypes.h"
#include "rules/bots/BotCtrl.h"
#include "rules/cards/CardInforCtrl.h"
#include "rules/lab/LabInforCtrl.h"
#include "rules/relics/RelicsCtrl.h"
#include "rules/weapons/UltimateWeaponCtrl.h"
#include "rules/workshop/UpgradeInforCtrl.h"

namespace redoubt {

REGISTER_COMPONENT(ConfigManager);

ConfigManager::ConfigManager()
    : upgraderCtrl(node.Add<UpgradeInforCtrl>()),
      cardCtrl(node.Add<CardInforCtrl>()),
      labCtrl(node.Add<LabInforCtrl>()),
      UWCtrl(node.Add<UltimateWeaponCtrl>()),
      botCtrl(node.Add<BotCtrl>()),
      relicsCtrl(node.Add<RelicsCtrl>()) {}

}  // namespace redoubt
