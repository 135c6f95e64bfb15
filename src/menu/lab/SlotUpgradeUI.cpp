/*
 * Draws one research slot from the saved count of open slots and the lab rules, and takes the gem
 * payments for unlocking and rushing. SetData comes first: it stores the index and price that the
 * other methods use, subscribes the slot and draws it. After that, the start or end of its
 * research redraws the whole slot, while a change of gems only greys the prices again.
 */
#include "menu/lab/SlotUpgradeUI.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/platform/NumberText.h"
#include "engine/time/Clock.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "framework/language/LanguageManager.h"
#include "menu/lab/LabPageTable.h"
#include "menu/lab/LabTexts.h"
#include "rules/ConfigManager.h"
#include "rules/lab/LabInforCtrl.h"
#include "state/GameDatas.h"
#include "widgets/currency/Purchase.h"
#include "widgets/currency/TextIcon.h"

namespace redoubt {

REGISTER_COMPONENT(SlotUpgradeUI);

void SlotUpgradeUI::SetData(int slot, int gemPrice) {
    index = slot;
    priceUnlock = gemPrice;
    Cfg().labCtrl.AddUpgradeListener(index, {this, &SlotUpgradeUI::UpdateInfo});
    EventDispatcher::AddEvent(EventID::OnStartUpgradeSubject, this, &SlotUpgradeUI::OnResearchStarted);
    EventDispatcher::AddEvent(EventID::OnUpgradeSubjectSuccessLab, this, &SlotUpgradeUI::OnResearchFinished);
    EventDispatcher::AddEvent(EventID::OnGemChanged, this, &SlotUpgradeUI::GreyPrices);
    UpdateUI();
}

void SlotUpgradeUI::OnDestroy() {
    // When the app ends, the rules may have gone first.
    if (ConfigManager* rules = ConfigManager::instance()) {
        // Takes out the listener that SetData added under the same index, so index must not change
        // in between.
        rules->labCtrl.RemoveUpgradeListener(index, {this, &SlotUpgradeUI::UpdateInfo});
    }
}

void SlotUpgradeUI::UnlockSlot() {
    // The lock is tested before the payment, so a slot that is already open is not charged again.
    if (isUnlockSlot || !TryPay(CurrencyType::GEM, priceUnlock)) return;
    // The count must rise before the event goes out, because the slots work out their state from
    // it.
    GameDatas::CountSlotLabUnlock.Add(1);
    EventDispatcher::PostEvent(EventID::OnRefreshUnlockSlotLab, 0);
    AudioManager::PlaySoundStatic("unlock");
}

void SlotUpgradeUI::BtnRush() {
    // The price is asked for at the tap, so it may differ from the one last drawn.
    if (TryPay(CurrencyType::GEM, Cfg().labCtrl.GetGemRush(index))) Cfg().labCtrl.RushUpgrade(index);
}

void SlotUpgradeUI::OnResearchStarted(const EventPayload& slot) {
    if (slot.As<int>() == index) UpdateUI();
}

void SlotUpgradeUI::OnResearchFinished(const EventPayload& slot) {
    if (slot.As<int>() != index) return;
    UpdateUI();
    // A disabled slot is still brought up to date, but without the sound and the animation.
    if (!IsEnabled()) return;
    AudioManager::PlaySoundStatic("research_done");
    Sibling<Animator>().Play("Finish");
}

void SlotUpgradeUI::UpdateUI() {
    txt_title.SetText(LabSlotTitle(index));
    txt_PriceUnlock.SetText(std::string(TextIcon::gem) + ToText(priceUnlock));
    // Sets isUnlockSlot, which UpdateInfo reads, so it has to run before it.
    CheckSlotUpgradeUnlock();
    GreyPrices();
    UpdateInfo();
}

void SlotUpgradeUI::CheckSlotUpgradeUnlock() {
    const int openSlots = GameDatas::CountSlotLabUnlock();
    const bool isBusy = Cfg().labCtrl.IsInUpgrade(index);
    // Slots open in index order. With 2 open, slots 0 and 1 are unlocked, slot 2 shows its lock,
    // and slot 3 is hidden.
    isUnlockSlot = index < openSlots;
    node.SetActive(index <= openSlots);
    obj_BgLock.SetActive(!isUnlockSlot);
    obj_BgOffline.node.SetActive(isUnlockSlot && !isBusy);
    obj_BgOnline.SetActive(isUnlockSlot && isBusy);
}

void SlotUpgradeUI::UpdateInfo() {
    const Subject_SO* subject = Cfg().labCtrl.GetSubjectBySlot(index);
    // A locked slot, or one without a subject, keeps its old texts.
    if (!isUnlockSlot || !subject) return;

    icon_.SetPicture(LabPageTable::Get().icons.at(subject->id));
    txt_ID.SetText(subject->Name());
    txt_info.SetText(LabBonusText(*subject));
    text_rushCost.SetText(TextIcon::AddIcon(ToText(Cfg().labCtrl.GetGemRush(index)), TextIcon::gem));
    GreyPrices();

    // Held at zero, so that a research past its finish time shows no negative time.
    const TimeSpan remaining = std::max(subject->timeTargetFinish() - Clock::Now(), TimeSpan());
    const float duration = subject->GetCurrentTime();
    text_timeFinish.SetText(Extensions::Display(remaining));
    // The bar shows the time spent: with 600 seconds in all and 150 left, it stands at 450 of 600.
    img_process.SetValue(duration - static_cast<float>(remaining.TotalSeconds()), duration);
}

void SlotUpgradeUI::GreyPrices() {
    unlock_.SetGreyed(!CanAfford(CurrencyType::GEM, priceUnlock));
    rush_.SetGreyed(!CanAfford(CurrencyType::GEM, Cfg().labCtrl.GetGemRush(index)));
}

}  // namespace redoubt
