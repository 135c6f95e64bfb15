/*
 * Shows one card slot and sells it for gems. Whether it is open lives in GameDatas; isOpenSlot is
 * a copy that only CheckUnlockCardSlot updates, so that method must run after SetData and after
 * each change of the store.
 */
#include "menu/cards/page/CardSlotCellView.h"

#include "engine/animation/Animator.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/platform/NumberText.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "state/GameDatas.h"
#include "widgets/currency/Purchase.h"

namespace redoubt {
namespace {

constexpr int kResearchedLevel = 2;

}  // namespace

REGISTER_COMPONENT(CardSlotCellView);

void CardSlotCellView::SetData(const CardSlotCellData& data) {
    BaseUICellView::SetData(data);
    Find<Label>("txtPrice").SetText(ToText(data.priceGemUnlock));
    EventDispatcher::AddEvent(EventID::OnGemChanged, this, &CardSlotCellView::GreyPrice);
    // The listener only hears later changes, so the first state is set by hand.
    GreyPrice();
}

// A research slot has no price to offer, so it is hidden whole until its subject is at
// kResearchedLevel. A bought slot depends on its number: with IndexSlotCardUnlockByGold at 1,
// numbers 0 to 2 are on the page, and each purchase brings in one more.
void CardSlotCellView::CheckUnlockCardSlot() {
    if (_data.isUnlockTech) {
        isOpenSlot = GameDatas::GetLevelSubjectLab(IdSubjectType::CARD_PRESET) == kResearchedLevel;
        node.SetActive(isOpenSlot);
    } else {
        isOpenSlot = GameDatas::IsUnlockSlotCard(_data.indexSlot);
        node.SetActive(_data.indexSlot <= GameDatas::IndexSlotCardUnlockByGold() + 1);
    }
    lockResource.node.SetActive(!isOpenSlot);
}

void CardSlotCellView::OnClickUnlockUsingResource() {
    if (isOpenSlot || !TryPay(CurrencyType::GEM, _data.priceGemUnlock)) return;
    GameDatas::SetBeginnerQuestProgress(BeginnerQuestID::UNLOCK_1_MORE_SLOT_CARD, 1);
    GameDatas::IndexSlotCardUnlockByGold.Add(1);
    GameDatas::UnlockSlotCard(_data.indexSlot);
    // Posted after the store is written, because the listener in TabCardCtrl has each slot read
    // its state again, this one included.
    EventDispatcher::PostEvent(EventID::OnRefreshUnlockSlotCard, 0);
    AudioManager::PlaySoundStatic("unlock");
    Sibling<Animator>().Play("punch");
}

void CardSlotCellView::GreyPrice() {
    btnBuy.SetGreyed(!CanAfford(CurrencyType::GEM, _data.priceGemUnlock));
}

}  // namespace redoubt
