#pragma once

#include <vector>

#include "menu/weapons/TabUltimateInfor.h"
#include "menu/weapons/UWoptionElement.h"

namespace redoubt {

/// The chooser of the weapons that are still locked.
class TabUltimateChoose : public GameActor {
public:
    TabUltimateChoose() { Bind("btn_dismiss", "CloseTab", &TabUltimateChoose::CloseTab); }

    void CloseTab() { node.SetActive(false); }

    /// The popup sets it.
    TabUltimateInfor* tabUltimateInfor = nullptr;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OpenTabInforUW(const SO_UW_Base& weapon) { tabUltimateInfor->SetData(weapon); }

    std::string uWoptionElement = Settings().Text("uWoptionElement");
    Node& content = Find("content");
    std::vector<UWoptionElement*> options_;
};

}  // namespace redoubt
