/*
 * Plays the workshop screen through taps on named buttons and compares the saved state with the
 * texts on screen. OpenWorkshop enters by way of home with a given amount of gold; tests that need
 * other state beforehand set it between StartAtHome and the tap on the tab. Expected values mostly
 * come from the same upgrade tables that the game reads, so a change of balance does not break
 * them.
 */
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "framework/time/TimeGame.h"
#include "menu/home/TabCtrlBottom.h"
#include "support/GameTest.h"
#include "support/Tuning.h"

namespace redoubt {
namespace {

class WorkshopJourney : public GameTest {
protected:
    static constexpr UpgraderID kDamage = UpgraderID::attack_damage;

    void OpenWorkshop(float gold) {
        StartAtHome();
        GameDatas::Gold.Set(gold);
        Tap("OnClickTab", TabCtrlBottom::kWorkshop);
    }

    static const SO_UpgradeInforData& Damage() { return GameActor::Cfg().upgraderCtrl.GetData(kDamage); }
    static const ClusterUpgradeInfor& AttackCluster(int level) {
        const SO_UpgradeTowerManager& table = GameActor::Cfg().upgraderCtrl.UpgradeManager();
        return *table.GetUpgradeDataByKey(UpgraderGroupID::ATTACK).GetSingleUpgradeByLevelUnlock(level);
    }
    static std::string DamageAt(int level) {
        return Extensions::FormatCompactNumber(Damage().GetProperty(level));
    }
    // Rows are counted by their info button, because a row at its maximum level keeps this one but
    // has no buy button.
    int RowCount() { return static_cast<int>(game.Buttons("UpgraderFactoryElement/ShowInfor").size()); }
};

TEST_F(WorkshopJourney, ALevelCostsItsPriceAndOutlivesARestart) {
    OpenWorkshop(0);
    const auto price = static_cast<float>(Damage().GetPriceItemUpgradeBase(1));

    // One gold short: the tap must change neither the level nor the gold.
    GameDatas::Gold.Set(price - 1);
    Tap("OnclickBtnBuy");
    EXPECT_EQ(GameDatas::GetLevelUpgraderInforTower(kDamage), 1);
    EXPECT_EQ(GameDatas::Gold(), price - 1);
    EXPECT_TRUE(Shows("btnUpgrader/disableBuy"));

    // Nothing is tapped or reopened before the next check, so the row has to follow the change of
    // gold by itself.
    GameDatas::Gold.Set(1e6f);
    EXPECT_FALSE(Shows("btnUpgrader/disableBuy"));
    Tap("OnclickBtnBuy");
    EXPECT_EQ(TextOf("currentInfoText"), DamageAt(2));
    EXPECT_EQ(TextOf("InformationFactory/txtDamage"), DamageAt(2));

    Restart();
    EXPECT_EQ(GameDatas::GetLevelUpgraderInforTower(kDamage), 2);
    EXPECT_EQ(GameDatas::Gold(), 1e6f - price);
}

TEST_F(WorkshopJourney, ResearchOffersSeveralLevelsForOnePriceUpToTheMaximum) {
    OpenWorkshop(1e6f);
    // A maximum of 8 cuts the second purchase short: x5 goes from 1 to 6, then only from 6 to 8.
    Edit(Damage()).maxLevel = 8;
    Tap("BtnBuyX");
    EXPECT_EQ(game.Buttons("OnUsingBuyX").size(), 1u);

    GameDatas::SetLevelSubjectLab(IdSubjectType::BUYX, 4);
    // Posted by hand, as a research finishing in slot 0 would, because the level above is set
    // directly.
    EventDispatcher::PostEvent(EventID::OnUpgradeSubjectSuccessLab, 0);
    Tap("OnUsingBuyX", 3);
    EXPECT_EQ(TextOf("txtBuyX"), "x5");
    EXPECT_EQ(TextOf("nextInfoText"), DamageAt(6));

    Tap("OnclickBtnBuy");
    EXPECT_EQ(GameDatas::GetLevelUpgraderInforTower(kDamage), 6);
    EXPECT_EQ(TextOf("currentInfoText"), DamageAt(6));
    EXPECT_EQ(TextOf("nextInfoText"), DamageAt(8));
    Tap("OnclickBtnBuy");
    EXPECT_EQ(GameDatas::GetLevelUpgraderInforTower(kDamage), 8);
    // The two purchases gained seven levels, yet just two table prices have been paid.
    EXPECT_EQ(GameDatas::Gold(),
              1e6f - Damage().GetPriceItemUpgradeBase(6) - Damage().GetPriceItemUpgradeBase(7));
    EXPECT_TRUE(Shows("txtMaxUpgrade"));
    EXPECT_EQ(std::ssize(game.Buttons("OnclickBtnBuy")), RowCount() - 1);
}

TEST_F(WorkshopJourney, RowsShowCardsRelicsAndDiscounts) {
    StartAtHome();
    FixStat(kDamage, 100);
    FixStat(UpgraderID::discount_of_coin_price, 30);
    FixCard(CardID::COMMON_DAMAGE, 50);
    FixCard(CardID::EPIC_REDUCE_PRICE, 20);
    Edit(Damage()).price_base = {0, 0, 1000};
    FixRelic(TypeRelic::PhoenixFeather, 10);
    Tap("OnClickTab", TabCtrlBottom::kWorkshop);

    // The card and the relic multiply: 100 × 1.5 × 1.1 = 165.
    EXPECT_EQ(TextOf("currentInfoText"), "165");
    EXPECT_EQ(TextOf("InformationFactory/txtDamage"), "165");
    // The two discounts add up before they apply: 1000 less 30 + 20 percent is 500, where one
    // after the other would leave 560.
    EXPECT_EQ(TextOf("priceText"), "500");
}

TEST_F(WorkshopJourney, AClusterOpensItsRowsAndMakesWayForTheNext) {
    OpenWorkshop(0);
    const ClusterUpgradeInfor& first = AttackCluster(1);
    const int rows = RowCount();
    Tap("OnClickBuy");
    EXPECT_EQ(RowCount(), rows);

    // The 7 left over shows that exactly the cluster's price was taken.
    GameDatas::Gold.Set(first.price + 7);
    Tap("OnClickBuy");
    EXPECT_EQ(GameDatas::Gold(), 7);
    EXPECT_EQ(RowCount(), rows + std::ssize(first.upgradeInforDatas));
    EXPECT_EQ(TextOf("txtContent"), AttackCluster(2).Name());
    EXPECT_EQ(GameDatas::countUpgraderTime(), 1);
}

TEST_F(WorkshopJourney, ClustersAlreadyOwnedAreNeverSoldAndCountOnce) {
    StartAtHome();
    // The first cluster is owned only through the levels of its stats, the second through its own
    // flag. The workshop must recognise both and offer the third.
    for (const SO_UpgradeInforData* stat : AttackCluster(1).upgradeInforDatas) {
        GameDatas::SetLevelUpgraderInforTower(stat->upgraderID, 2);
    }
    GameDatas::UnlockClusterUpgrader(AttackCluster(2).upgraderCategory);
    Tap("OnClickTab", TabCtrlBottom::kWorkshop);
    // Leaving the tab and returning gives the clusters another chance to be counted, which must
    // not raise the count.
    Tap("ChangeTab", 1);
    Tap("ChangeTab", 0);

    EXPECT_EQ(TextOf("txtContent"), AttackCluster(3).Name());
    EXPECT_TRUE(GameDatas::IsUnlockClusterUpgrader(AttackCluster(1).upgraderCategory));
    EXPECT_EQ(GameDatas::countUpgraderTime(), 1);
}

TEST_F(WorkshopJourney, TheInfoPopupPausesUntilItCloses) {
    OpenWorkshop(0);
    Tap("ShowInfor");
    EXPECT_EQ(TextOf("PopupUpgraderInfo/txtDesc"), Damage().Description());
    EXPECT_TRUE(TimeGame::Pause());

    Tap("PopupUpgraderInfo/Close");
    EXPECT_FALSE(TimeGame::Pause());
    EXPECT_FALSE(Shows("PopupUpgraderInfo"));
}

}  // namespace
}  // namespace redoubt
