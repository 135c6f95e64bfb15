#pragma once

#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "rules/workshop/SO_UpgradeData.h"

namespace redoubt {

/// The card under a tab's rows, which sells the group's next cluster of stats.
class UpgraderClusterUpgradeTab : public GameActor {
public:
    void SetData(const SO_UpgradeData& data, UpgraderGroupID group);
    /// Passes over the clusters that the player has already, and shows the next; hides when none is left.
    void InitInforUpgradeGroup();

private:
    void OnCreate() override;
    void OnEnable() override { InitInforUpgradeGroup(); }

    void OnClickBuy();
    void OnRefreshUI();

    /// Null when the group has nothing left to sell.
    const ClusterUpgradeInfor* OnOffer() const;
    void SkipOwnedClusters();
    void UpgradeCluster(const ClusterUpgradeInfor& cluster);
    void Show(const ClusterUpgradeInfor& cluster);

    Label& txtContent = Find<Label>("txtContent");
    Label& txtDesc = Find<Label>("txtDesc");
    Label& txtPrice = Find<Label>("txtPrice");
    Node& stats = Find("stats");
    Node& btnUnBuy = Find("btnUnBuy");
    Button& btn_buy = Bind("btn_buy", "OnClickBuy", &UpgraderClusterUpgradeTab::OnClickBuy);
    std::string statTemplate = Settings().Text("statTemplate");

    const SO_UpgradeData* UpgradeData = nullptr;
    UpgraderGroupID upgraderGroupID{};
    int price = 0;
};

}  // namespace redoubt
