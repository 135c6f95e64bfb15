#include "menu/weapons/TabUltimateChoose.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "rules/ConfigManager.h"
#include "rules/weapons/UltimateWeaponCtrl.h"

namespace redoubt {

REGISTER_COMPONENT(TabUltimateChoose);

void TabUltimateChoose::OnCreate() {
    for (const SO_UW_Base* weapon : Cfg().UWCtrl.datas.ultimateWeapons) {
        auto& option = Layout::Instantiate<UWoptionElement>("weapons/UWoptionElement", content);
        option.SetData(WeaponCellData(weapon));
        option.OnClick.Connect(*this, [this](const SO_UW_Base& chosen) { onChosen(chosen); });
        options_.push_back(&option);
    }
}

void TabUltimateChoose::OnEnable() {
    for (UWoptionElement* option : options_) option->CheckActive();
}

}  // namespace redoubt
