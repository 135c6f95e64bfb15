#pragma once

#include <cstdint>

#include "engine/ui/Label.h"
#include "framework/actors/BaseUICellView.h"
#include "widgets/currency/GreyOverlay.h"

namespace redoubt {

struct Subject_SO;

struct SubjectElementData : BaseUICellData {
    const Subject_SO* subject = nullptr;
};

/// One subject in the research list, with the button that starts it in the chosen slot.
class SubjectElementUI : public BaseUICellView<SubjectElementData> {
public:
    /// Given once: from then on the row keeps itself up to date.
    void SetData(const SubjectElementData& data) override;
    /// Hides the row of a subject that the player has yet to earn.
    void CheckUnlockSubject();
    void OnClickUpgrade();
    std::int64_t Price() const { return price; }

    Button& obj_Buy = Bind("obj_Buy", "OnClickUpgrade", &SubjectElementUI::OnClickUpgrade);

private:
    void UpdateUI();
    void CheckBuy();
    void CheckUpgradeMaxSubject();

    const Subject_SO* subjectData = nullptr;
    std::int64_t price = 0;

    Label& txt_id = Find<Label>("txt_id");
    Label& txt_info = Find<Label>("txt_info");
    Label& txt_time = Find<Label>("txt_time");
    Label& txt_gold = Find<Label>("txt_gold");
    Node& obj_OnProcess = Find("obj_OnProcess");
    Node& obj_MaxUpgrader = Find("obj_MaxUpgrader");
    GreyOverlay obj_NoBuy{Find("obj_NoBuy")};
    Node& duration_ = Find("duration");
};

}  // namespace redoubt
