#pragma once

#include <string>
#include <vector>

#include "battle/ui/shop/UpgraderElementUI.h"
#include "engine/layout/Attributes.h"

namespace redoubt {

class SO_UpgradeData;

/// One group's rows in the battle's shop. It keeps them up to date, and rolls for a free level after every
/// wave.
class TabUpgradeView : public GameActor {
public:
    /// Builds the rows. From then on the tab listens, whether or not it is ever shown.
    void SetData(const SO_UpgradeData& group);

    const UpgraderGroupID upgradeGroup = Settings().Enum<UpgraderGroupID>("upgradeGroup");
    std::vector<UpgraderElementUI*> upgraderList;

private:
    void CheckTabUpgradeEmpty();
    void OnSilverChanged_ingame();
    void OnRefreshData();
    void OnCheckUpgradeFree();
    /// In percent.
    float FreeUpgradeChance() const;

    std::string upgradeElementUI = Settings().Text("upgradeElementUI");
    Node& parent = Find("parent");
    Node& infoText = Find("infoText");
};

}  // namespace redoubt
