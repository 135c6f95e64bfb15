/*
 * Keeps the price of the next weapon current by redrawing it when the node is enabled, when a
 * weapon is unlocked and when the power stones change.
 */
#include "menu/weapons/UnlockPrice.h"

#include "framework/events/EventDispatcher.h"
#include "framework/language/LanguageManager.h"
#include "rules/ConfigManager.h"
#include "rules/weapons/UltimateWeaponCtrl.h"

namespace redoubt {

void UnlockPrice::OnCreate() {
    EventDispatcher::AddEvent(EventID::OnUnlockUltimateWeapon, this, &UnlockPrice::Refresh);
    EventDispatcher::AddEvent(EventID::OnPowerStoneChanged, this, &UnlockPrice::Refresh);
}

void UnlockPrice::Refresh() {
    const UltimateWeaponCtrl& weapons = Cfg().UWCtrl;
    // With every weapon unlocked there is no next price to ask for, so this leaves first. Nothing
    // in this class shows the node again.
    if (weapons.datas.CountUnlock() >= weapons.GetCountUW()) return node.SetActive(false);

    const int price = weapons.GetPriceUnlockUW();
    price_.SetText(LanguageManager::Format("weapon_unlock_price", price, LanguageManager::GetText("unlock")));
    btnUnBuy.ShowIfShort(CurrencyType::POWER_STONE, price);
}

}  // namespace redoubt
