/*
 * Builds one option for each weapon, rechecks them all whenever the tab is enabled, and opens the
 * information tab for the one that is tapped.
 */
#include "menu/weapons/TabUltimateChoose.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "rules/ConfigManager.h"
#include "rules/weapons/UltimateWeaponCtrl.h"

namespace redoubt {

REGISTER_COMPONENT(TabUltimateChoose);

void TabUltimateChoose::OnCreate() {
    for (const SO_UW_Base* weapon : Cfg().UWCtrl.datas.ultimateWeapons) {
        auto& option = Layout::Instantiate<UWoptionElement>(uWoptionElement, content);
        option.SetData(UWoptionElementCellData(weapon));
        // The option passes on its own weapon, so one handler serves them all.
        option.OnClick.Connect(*this, [this](const SO_UW_Base& chosen) { OpenTabInforUW(chosen); });
        options_.push_back(&option);
    }
}

void TabUltimateChoose::OnEnable() {
    for (UWoptionElement* option : options_) option->CheckActive();
}

}  // namespace redoubt
