/*
 * Gives each research slot its price, links it to the subject list, and has all slots check
 * themselves again when one is unlocked.
 */
#include "menu/lab/LabCtrl.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"
#include "menu/lab/LabPageTable.h"

namespace redoubt {

REGISTER_COMPONENT(LabCtrl);

void LabCtrl::OnCreate() {
    Singleton::OnCreate();
    EventDispatcher::AddEvent(EventID::OnRefreshUnlockSlotLab, this, &LabCtrl::RefreshUnlockedSlots);
    for (int index = 0; SlotUpgradeUI * slot : slots) {
        // Prices are matched by position, and at() throws if the page has more slots than prices.
        slot->SetData(index, LabPageTable::Get().costUnlockSlot.at(index));
        slot->OnOpenLab.Connect(*this, [this](int opened) { OnOpenSubjectLab(opened); });
        ++index;
    }
}

void LabCtrl::RefreshUnlockedSlots() {
    // Buying one slot also brings the next locked one onto the page, so every slot is checked.
    for (SlotUpgradeUI* slot : slots) slot->CheckSlotUpgradeUnlock();
}

}  // namespace redoubt
