/*
 * Shows one stat of a weapon with its value and price, and raises it for power stones. The index
 * given to SetData is used for the weapon's names, levels, maximum levels, prices and upgrade
 * actions alike, so those lists must keep the same order. Refresh redraws the texts and ends in
 * CheckUpgrade, which handles the overlay.
 */
#include "menu/weapons/UW_PropertyElementUI.h"

#include "engine/animation/Animator.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"
#include "framework/language/LanguageManager.h"
#include "rules/ConfigManager.h"
#include "rules/lab/LabInforCtrl.h"
#include "rules/progress/QuestEventManager.h"
#include "widgets/currency/Purchase.h"

namespace redoubt {

REGISTER_COMPONENT(UW_PropertyElementUI);

void UW_PropertyElementUI::SetData(const SO_UW_Base& weapon, int position) {
    data = &weapon;
    index = position;
    Refresh();
}

void UW_PropertyElementUI::OnCreate() {
    // Finished research can change the value on show, so it needs the full redraw; a change of
    // power stones affects only the overlay.
    EventDispatcher::AddEvent(EventID::OnUpgradeSubjectSuccessLab, this, &UW_PropertyElementUI::Refresh);
    EventDispatcher::AddEvent(EventID::OnPowerStoneChanged, this, &UW_PropertyElementUI::CheckUpgrade);
}

void UW_PropertyElementUI::BtnBuy() {
    // The level is tested first, so a stat at its maximum never reaches the payment.
    if (IsMaxLevel() || !TryPay(CurrencyType::POWER_STONE, Price())) return;

    data->GetActionUpgrade()[index]();
    Refresh();
    txt_stat.Sibling<Animator>().Play("punch");
    QuestEventManager::Upgrade(1);
}

void UW_PropertyElementUI::Refresh() {
    // OnEnable can call this before SetData has chosen a weapon.
    if (!data) return;
    txt_title.SetText(data->statName()[index]);
    txt_stat.SetText(data->GetStatText(index, LabBonus()));
    txt_price.SetText(IsMaxLevel() ? LanguageManager::GetText("weapon_level_max")
                                   : LanguageManager::Format("weapon_price", Price()));
    CheckUpgrade();
}

void UW_PropertyElementUI::CheckUpgrade() {
    btnUnBuy.Show(IsMaxLevel() || !CanAfford(CurrencyType::POWER_STONE, Price()));
}

float UW_PropertyElementUI::LabBonus() const {
    // Research counts only for the field named durationBonus, and only for the two weapons below;
    // other stats get 0.
    if (data->DefinitionOf(index).field != "durationBonus") return 0;
    const LabInforCtrl& lab = Cfg().labCtrl;
    switch (data->id) {
        case UW_ID::ANTI_FORCE: return lab.GetCurrentProperty(IdSubjectType::ANTI_FORCE_DURATION);
        case UW_ID::GOLDEN_SANCTUARY: return lab.GetCurrentProperty(IdSubjectType::GOLDEN_SANCTUARY_DURATION);
        default: return 0;
    }
}

}  // namespace redoubt
