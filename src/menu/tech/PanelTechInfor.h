#pragma once

#include "engine/ui/Label.h"
#include "framework/actors/Singleton.h"
#include "menu/tech/TechTile.h"

namespace redoubt {

/// The sheet that names one module.
class PanelTechInfor : public Singleton<PanelTechInfor> {
public:
    PanelTechInfor();

    /// Shows the panel with that module.
    void SetUp(const ItemTechSystemData& module);

private:
    TechTile& tile_ = Find<TechTile>("TechTile");
    Label& txtRarity = Find<Label>("txtRarity");
    Label& txtName = Find<Label>("txtName");
    Label& txtValue = Find<Label>("txtValue");
    Label& txtLevel = Find<Label>("txtLevel");
    Node& uniqueEffect = Find("uniqueEffect");
};

}  // namespace redoubt
