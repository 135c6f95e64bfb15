#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

class EventPayload;

/// One research slot of the lab page: locked, idle, or showing how its research is coming along.
class SlotUpgradeUI : public GameActor {
public:
    void SetData(int slot, int gemPrice);
    /// Shows the slot's state. Of the locked slots, only the next to buy is on the page.
    void CheckSlotUpgradeUnlock();

    void OnClick() { OnOpenLab(index); }
    void UnlockSlot();
    void BtnRush();

    Signal<int> OnOpenLab;
    /// The idle state, which alone opens the list of subjects.
    Button& obj_BgOffline = Bind("obj_BgOffline", "OnClick", &SlotUpgradeUI::OnClick);

private:
    void OnDestroy() override;
    void OnResearchStarted(const EventPayload& slot);
    void OnResearchFinished(const EventPayload& slot);
    void UpdateUI();
    void UpdateInfo();
    void GreyPrices();

    int index = 0;
    int priceUnlock = 0;
    bool isUnlockSlot = false;

    Node& obj_BgOnline = Find("obj_BgOnline");
    Node& obj_BgLock = Find("obj_BgLock");
    Label& txt_title = Find<Label>("txt_title");
    Label& txt_ID = Find<Label>("txt_ID");
    Label& txt_info = Find<Label>("txt_info");
    Label& text_rushCost = Find<Label>("text_rushCost");
    Label& text_timeFinish = Find<Label>("text_timeFinish");
    Label& txt_PriceUnlock = Find<Label>("txt_PriceUnlock");
    ProgressBar& img_process = Find<ProgressBar>("img_process");
    Image& icon_ = Find<Image>("icon");
    Button& unlock_ = Bind("btn_unlock", "UnlockSlot", &SlotUpgradeUI::UnlockSlot);
    Button& rush_ = Bind("btn_rush", "BtnRush", &SlotUpgradeUI::BtnRush);
};

}  // namespace redoubt
