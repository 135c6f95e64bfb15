#pragma once

#include "framework/actors/Singleton.h"

namespace redoubt {

class BotCtrl;
class CardInforCtrl;
class LabInforCtrl;
class RelicsCtrl;
class UltimateWeaponCtrl;
class UpgradeInforCtrl;

/// Holds the controllers that turn stored levels into stats, prices and bonuses. Reach it through `Cfg()`,
/// and include the header of the controller that you use.
class ConfigManager : public SingletonGame<ConfigManager> {
public:
    /// Loads and checks every table; throws an `AssetError` when one is wrong.
    ConfigManager();

    UpgradeInforCtrl& upgraderCtrl;
    CardInforCtrl& cardCtrl;
    LabInforCtrl& labCtrl;
    UltimateWeaponCtrl& UWCtrl;
    BotCtrl& botCtrl;
    RelicsCtrl& relicsCtrl;
};

}  // namespace redoubt
