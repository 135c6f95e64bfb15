#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/weapons/UnlockPrice.h"
#include "rules/weapons/SO_UW_Base.h"

namespace redoubt {

/// The detail of a locked weapon, where it is bought.
class TabUltimateInfor : public UnlockPrice {
public:
    TabUltimateInfor();

    /// Shows the panel with that weapon.
    void SetData(const SO_UW_Base& weapon);
    void CLoseTab() { node.SetActive(false); }

private:
    static constexpr int kStatLines = 3;

    void ShowStats();
    void OnBuy();

    const SO_UW_Base* _data = nullptr;
    Label& txt_title = Find<Label>("txt_title");
    Label& txt_description = Find<Label>("txt_description");
    Image& icon = Find<Image>("icon");
};

}  // namespace redoubt
