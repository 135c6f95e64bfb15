/*
 * Fills a list with one switch per configured ultimate weapon when the panel is created, and shows
 * a notice in place of the list if none is unlocked.
 */
#include "battle/ui/hud/UntimateWeaponElement.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "rules/ConfigManager.h"
#include "rules/weapons/UltimateWeaponCtrl.h"

namespace redoubt {

/// The panel of switches for the ultimate weapons that the player owns.
class TabUWView : public GameActor {
    void OnCreate() override {
        BuildData();
        CheckTabUWEmpty();
    }

    void BuildData() {
        // Locked weapons get an element too; its `SetUp` hides it.
        for (const SO_UW_Base* weapon : weaponManager.ultimateWeapons) {
            Layout::Instantiate<UntimateWeaponElement>(uWEelement, parent).SetUp(*weapon);
        }
    }

    void CheckTabUWEmpty() {
        infoText.SetActive(weaponManager.CountUnlock() == 0);
        // The list and the notice are never switched on together.
        parent.SetActive(!infoText.IsActive());
    }

    const SO_UltimateWeaponManager& weaponManager = Cfg().UWCtrl.datas;
    std::string uWEelement = Settings().Text("uWEelement");
    Node& parent = Find("parent");
    Node& infoText = Find("infoText");
};

REGISTER_COMPONENT(TabUWView);

}  // namespace redoubt
