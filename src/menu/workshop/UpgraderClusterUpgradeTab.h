#pragma once

#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "rules/workshop/SO_UpgradeData.h"
#include "widgets/currency/GreyOverlay.h"

namespace redoubt {

/// The card under a tab's rows, which sells the group's next cluster of stats.
class UpgraderClusterUpgradeTab : public GameActor {
public:
    UpgraderClusterUpgradeTab() { Bind("btn_buy", "OnClickBuy", &UpgraderClusterUpgradeTab::OnClickBuy); }

    void SetData(const SO_UpgradeData& data, UpgraderGroupID group);
    /// Passes over the clusters that the player has already, and shows the next; hides when none is left.
    void InitInforUpgradeGroup();
    /// Of the cluster on offer.
    int Price() const { return price; }

private:
    void OnCreate() override;
    void OnEnable() override { InitInforUpgradeGroup(); }

    void OnClickBuy();
    void OnBuySuccess();
    void OnRefreshUI();

    /// Null when the group has nothing left to sell.
    const ClusterUpgradeInfor* OnOffer() const;
    /// Moves on past the clusters that are owned, by reward or because their stats are all raised.
    void CheckUnlockClusterUpgrade();
    void UpgradeCluster(const ClusterUpgradeInfor& cluster);
    void Show(const ClusterUpgradeInfor& cluster);

    Label& txtContent = Find<Label>("txtContent");
    Label& txtDesc = Find<Label>("txtDesc");
    Label& txtPrice = Find<Label>("txtPrice");
    Node& stats = Find("stats");
    GreyOverlay btnUnBuy{Find("btnUnBuy")};
    std::string statTemplate = Settings().Text("statTemplate");

    const SO_UpgradeData* UpgradeData = nullptr;
    UpgraderGroupID upgraderGroupID{};
    int price = 0;
};

}  // namespace redoubt
