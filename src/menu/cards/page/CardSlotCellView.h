#pragma once

#include "framework/actors/BaseUICellView.h"

namespace redoubt {

struct CardSlotCellData : BaseUICellData {
    /// The slot's number in the store.
    int indexSlot = 0;
    int priceGemUnlock = 0;
    /// Opened by research, and so without number or price.
    bool isUnlockTech = false;
};

/// A place for one equipped card, opened with gems or by research.
class CardSlotCellView : public BaseUICellView<CardSlotCellData> {
public:
    /// Given once: from then on the slot watches the gems.
    void SetData(const CardSlotCellData& data) override;
    /// Re-reads whether the slot is open. Of the closed slots, only the next to buy is on the page.
    void CheckUnlockCardSlot();
    void OnClickUnlockUsingResource();

    bool isOpenSlot = false;

private:
    void GreyPrice();

    Button& lockResource =
        Bind("lockResource", "OnClickUnlockUsingResource", &CardSlotCellView::OnClickUnlockUsingResource);
    Widget& btnBuy = Find<Widget>("btnBuy");
};

}  // namespace redoubt
