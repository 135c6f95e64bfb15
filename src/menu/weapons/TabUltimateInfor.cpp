/*
 * Fills the panel for one locked weapon and sells that weapon for power stones. SetData has to run
 * before a purchase, because it stores the pointer that ShowStats and OnBuy read, and the weapon
 * must outlive that use. The price label and its grey overlay are left to the UnlockPrice base.
 */
#include "menu/weapons/TabUltimateInfor.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/time/Clock.h"
#include "framework/audio/AudioManager.h"
#include "rules/ConfigManager.h"
#include "rules/weapons/UltimateWeaponCtrl.h"
#include "services/analytics/GameAnalytics.h"
#include "state/GameDatas.h"
#include "widgets/currency/Purchase.h"

namespace redoubt {

REGISTER_COMPONENT(TabUltimateInfor);

TabUltimateInfor::TabUltimateInfor() : UnlockPrice("txt_price") {
    Bind("btn_dismiss", "CLoseTab", &TabUltimateInfor::CLoseTab);
    Bind("btnBuy", "OnBuy", &TabUltimateInfor::OnBuy);
}

void TabUltimateInfor::SetData(const SO_UW_Base& weapon) {
    _data = &weapon;
    node.SetActive(true);
    txt_title.SetText(weapon.Name());
    txt_description.SetText(weapon.Description());
    icon.SetPicture(weapon.iconUW);
    ShowStats();
}

void TabUltimateInfor::ShowStats() {
    const std::vector<int> offered = _data->OfferedStats();
    for (int line = 0; line < kStatLines; ++line) {
        auto& name = Find<Label>("txt_stat" + std::to_string(line));
        auto& value = Find<Label>("txt_info" + std::to_string(line));
        const bool isUsed = line < std::ssize(offered);
        name.node.Parent()->SetActive(isUsed);
        if (!isUsed) continue;
        name.SetText(_data->statName()[offered[line]] + ":");
        value.SetText(_data->GetStatText(offered[line]));
    }
}

void TabUltimateInfor::OnBuy() {
    // The price comes from the weapon controller, not from the chosen weapon. A refused payment
    // leaves before anything is unlocked.
    if (!TryPay(CurrencyType::POWER_STONE, Cfg().UWCtrl.GetPriceUnlockUW())) return;

    AudioManager::PlaySoundStatic("unlock");
    _data->UnlockThisUW();
    CLoseTab();
    // Passes on the current number plus one, so a stored 1 becomes a request for 2.
    GameDatas::UnlockSLotUltimateWeapon(GameDatas::IsUnlockSLotUltimateWeapon() + 1);
    GameAnalytics::LogEventLongToUnlockUltimateWeapon(Clock::UtcNow() - GameDatas::StartTimeFirstInGame(),
                                                      _data->Name());
}

}  // namespace redoubt
