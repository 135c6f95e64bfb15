#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "framework/events/EventDispatcher.h"
#include "framework/language/LanguageManager.h"
#include "rules/ConfigManager.h"
#include "rules/weapons/UltimateWeaponCtrl.h"
#include "widgets/currency/Purchase.h"

namespace redoubt {

/// Keeps the price of the next weapon on its button, which is grey while power stones are short.
class UnlockPrice : public GameActor {
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    Label& price_ = Find<Label>(Settings().Text("label"));
};

REGISTER_COMPONENT(UnlockPrice);

void UnlockPrice::OnCreate() {
    EventDispatcher::AddEvent(EventID::OnUnlockUltimateWeapon, this, &UnlockPrice::Refresh);
    EventDispatcher::AddEvent(EventID::OnPowerStoneChanged, this, &UnlockPrice::Refresh);
}

void UnlockPrice::Refresh() {
    const UltimateWeaponCtrl& weapons = Cfg().UWCtrl;
    if (weapons.datas.CountUnlock() >= weapons.GetCountUW()) return node.SetActive(false);

    const int price = weapons.GetPriceUnlockUW();
    price_.SetText(LanguageManager::Format("weapon_unlock_price", price, LanguageManager::GetText("unlock")));
    Sibling<Button>().SetGreyed(!CanAfford(CurrencyType::POWER_STONE, price));
}

}  // namespace redoubt
