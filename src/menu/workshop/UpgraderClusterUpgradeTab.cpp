/*
 * Offers the next cluster of stats in a group for gold. The stored level of the group decides
 * which cluster is on offer, and UpgradeCluster is where that level rises. InitInforUpgradeGroup
 * first passes over clusters that need no purchase, then shows the next one or hides the card when
 * none is left. It runs at set-up, after a purchase, and when TabUpgraderManager takes in a
 * cluster granted elsewhere.
 */
#include "menu/workshop/UpgraderClusterUpgradeTab.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "rules/common/Prices.h"
#include "state/GameDatas.h"
#include "widgets/currency/Purchase.h"

namespace redoubt {
namespace {

// A single stat at level 1 makes this false. A cluster without stats counts as raised.
bool IsEveryStatRaised(const ClusterUpgradeInfor& cluster) {
    return std::ranges::none_of(cluster.upgradeInforDatas, [](const SO_UpgradeInforData* stat) {
        return GameDatas::GetLevelUpgraderInforTower(stat->upgraderID) == 1;
    });
}

}  // namespace

REGISTER_COMPONENT(UpgraderClusterUpgradeTab);

void UpgraderClusterUpgradeTab::SetData(const SO_UpgradeData& data, UpgraderGroupID group) {
    UpgradeData = &data;
    upgraderGroupID = group;
    InitInforUpgradeGroup();
}

void UpgraderClusterUpgradeTab::InitInforUpgradeGroup() {
    if (!UpgradeData) return;

    // This can raise the group's level, so the offer is read only afterwards.
    CheckUnlockClusterUpgrade();
    const ClusterUpgradeInfor* cluster = OnOffer();
    if (cluster) Show(*cluster);
    node.SetActive(cluster != nullptr);
}

void UpgraderClusterUpgradeTab::OnCreate() {
    EventDispatcher::AddEvent(EventID::OnGoldChanged, this, &UpgraderClusterUpgradeTab::OnRefreshUI);
}

void UpgraderClusterUpgradeTab::OnClickBuy() {
    // The price is the one stored by the last Show, so the player pays the figure on the label.
    if (TryPay(CurrencyType::GOLD, static_cast<float>(price))) OnBuySuccess();
}

void UpgraderClusterUpgradeTab::OnBuySuccess() {
    GameDatas::countUpgraderTime.Add(1);
    // Paying does not raise the group's level, so the offer is still the cluster just bought. It
    // is not null, because the card is hidden when nothing is on offer.
    UpgradeCluster(*OnOffer());
    InitInforUpgradeGroup();
    EventDispatcher::PostEvent(EventID::OnBeginnerQuestProgressChanged, 0);
    AudioManager::PlaySoundStatic("unlock");
}

void UpgraderClusterUpgradeTab::OnRefreshUI() {
    btnUnBuy.ShowIfShort(CurrencyType::GOLD, static_cast<float>(price));
}

const ClusterUpgradeInfor* UpgraderClusterUpgradeTab::OnOffer() const {
    return UpgradeData->GetSingleUpgradeByLevelUnlock(GameDatas::GetLevelUpgraderGroupTower(upgraderGroupID));
}

// Each pass raises the group's level by one, so the loop moves on until no cluster is left or one
// must be bought. Say A is unlocked with a stat at level 1, B has all its stats raised, and C is
// neither: A is counted and passed, B is passed uncounted, and C stays on offer.
void UpgraderClusterUpgradeTab::CheckUnlockClusterUpgrade() {
    while (const ClusterUpgradeInfor* cluster = OnOffer()) {
        if (!IsEveryStatRaised(*cluster)) {
            if (!GameDatas::IsUnlockClusterUpgrader(cluster->upgraderCategory)) return;
            // One that came as a reward counts as a purchase.
            GameDatas::countUpgraderTime.Add(1);
        }
        UpgradeCluster(*cluster);
    }
}

void UpgraderClusterUpgradeTab::UpgradeCluster(const ClusterUpgradeInfor& cluster) {
    GameDatas::GetLevelUpgraderGroupTower.Add(upgraderGroupID, 1);
    GameDatas::UnlockClusterUpgrader(cluster.upgraderCategory);
    // Posted after both records are written, so that listeners such as TabUpgradeFactory see the
    // cluster as open.
    EventDispatcher::PostEvent(EventID::OnBuyClusterUpgrader, cluster.upgraderCategory);
}

void UpgraderClusterUpgradeTab::Show(const ClusterUpgradeInfor& cluster) {
    // Stored before OnRefreshUI, which compares the player's gold with it.
    price = ToPrice(cluster.price);
    txtContent.SetText(cluster.Name());
    txtDesc.SetText(cluster.Description());
    txtPrice.SetText(Extensions::FormatNumber(price));
    OnRefreshUI();

    // Show runs again for each new offer, so the last cluster's chips are removed first.
    stats.DestroyChildren();
    for (const SO_UpgradeInforData* stat : cluster.upgradeInforDatas) {
        const Node& chip = Layout::Instantiate(statTemplate, stats);
        chip.Require("icon").As<Image>().SetPicture(stat->icon);
        chip.Require("txtName").As<Label>().SetText(stat->Name());
    }
}

}  // namespace redoubt
