#pragma once

#include <vector>

#include "menu/weapons/UWoptionElement.h"

namespace redoubt {

/// The chooser of the weapons that are still locked.
class TabUltimateChoose : public GameActor {
public:
    TabUltimateChoose() { Bind("btn_dismiss", "CloseTab", &TabUltimateChoose::CloseTab); }

    void CloseTab() { node.SetActive(false); }

    Signal<const SO_UW_Base&> onChosen;

private:
    void OnCreate() override;
    void OnEnable() override;

    Node& content = Find("content");
    std::vector<UWoptionElement*> options_;
};

}  // namespace redoubt
