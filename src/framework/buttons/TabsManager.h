#pragma once

#include "framework/actors/GameActor.h"
#include "framework/buttons/ButtonTab.h"

namespace redoubt {

/// A bar of buttons named "buttonTabs" that shows one child of the node "tabs" at a time.
class TabsManager : public GameActor {
public:
    TabsManager() { BindAll("buttonTabs", "SetTab", &TabsManager::SetTab); }

    void SetTab(int index);

private:
    void OnStart() override { SetTab(0); }

    std::vector<ButtonTab*> buttonTabs = FindAll<ButtonTab>("buttonTabs");
    Node& tabs = Find("tabs");
};

}  // namespace redoubt
