#pragma once

#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "rules/weapons/SO_UW_Base.h"
#include "widgets/currency/GreyOverlay.h"

namespace redoubt {

/// One stat of a weapon, with the button that raises it for power stones.
class UW_PropertyElementUI : public GameActor {
public:
    UW_PropertyElementUI() { Bind("btnBuy", "BtnBuy", &UW_PropertyElementUI::BtnBuy); }

    /// `position` is the stat's place in the weapon's lists.
    void SetData(const SO_UW_Base& weapon, int position);
    bool IsMaxLevel() const { return data->Level()[index] >= data->LevelMax()[index]; }
    int Price() const { return data->GetPrice(0)[index]; }

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void BtnBuy();
    void Refresh();
    void CheckUpgrade();

    /// What research adds to this stat.
    float LabBonus() const;

    const SO_UW_Base* data = nullptr;
    int index = -1;
    Label& txt_title = Find<Label>("txt_title");
    Label& txt_stat = Find<Label>("txt_stat");
    Label& txt_price = Find<Label>("txt_price");
    GreyOverlay btnUnBuy{Find("btnUnBuy")};
};

}  // namespace redoubt
