/*
 * Buys upgrades with silver during a battle and checks prices, the cap, free levels and the
 * folding of the tabs. The fixture edits the rules for damage before a battle starts, which makes
 * prices and values countable by hand. Levels bought in battle come on top of the workshop's, and
 * the maximum bounds the sum of the two. Battle levels are read back from the rules, silver from
 * the battle and values from the labels.
 */
#include "battle/ui/ScreenGamePlay.h"
#include "engine/world/WorldText.h"
#include "framework/helpers/Extensions.h"
#include "framework/scenes/LoadSceneManager.h"
#include "support/BattleTest.h"
#include "support/EventRecorder.h"

namespace redoubt {
namespace {

constexpr UpgraderID kDamage = UpgraderID::attack_damage;

/// Damage is twice its level, up to level 4, and its nth level in a battle costs 10n silver.
class BattleShopTest : public BattleTest {
protected:
    BattleShopTest() {
        SO_UpgradeInforData& damage = Edit(Rules().GetData(kDamage));
        damage.property = {0, 2, 0};
        damage.price_ingame = {0, 10, 0};
        damage.maxLevel = 4;
    }

    static UpgradeInforCtrl& Rules() { return GameActor::Cfg().upgraderCtrl; }
    static std::string DamageAt(int level) {
        return Extensions::FormatCompactNumber(Rules().GetStat(kDamage, level));
    }

    // Sums over the group, because a test cannot tell beforehand which stat a free level goes to.
    static int LevelsBoughtIn(UpgraderGroupID group) {
        int levels = 0;
        for (const auto* stat : Rules().GetListData(group)) {
            levels += Rules().GetLevelUpgraderIngame(stat->upgraderID);
        }
        return levels;
    }
};

TEST_F(BattleShopTest, SilverBuysLevelsUpToTheMaximumForOneBattle) {
    // 50 to start with and 5.9 from the lab show as 55, without the fraction.
    FixLab(IdSubjectType::STARTING_COIN, 5.9f);
    StartEmptyBattle();
    const EventRecorder upgrades(EventID::OnUpgradeInGame), zooms(EventID::OnScaleMapByRangedTower);
    EXPECT_EQ(TextOf("SliverUIInGame"), "55");

    Tap("OnclickBtnBuy");
    const WorldText& text = InUse(PoolTag::TEXT_POP_WAVE_DONE).at(0)->Find("txt_pop")->As<WorldText>();
    EXPECT_EQ(text.Text(), "Up +<sprite name=mui ten ngang> 4 ");
    // The first level cost 10 and this one costs 20: 55 - 30 = 25. Damage is then 6, so the level
    // in play is 3, one more than was bought.
    Tap("OnclickBtnBuy");
    EXPECT_EQ(Battle().SliverInGame(), 25);
    EXPECT_EQ(TextOf("txtDamage"), "6");

    // The third level costs 30, so 25 is too little and the tap must change nothing.
    EXPECT_TRUE(Shows("UpgraderElementUI/disableBuy"));
    Tap("OnclickBtnBuy");
    EXPECT_EQ(Rules().GetLevelUpgraderIngame(kDamage), 2);

    // The exact price is enough, and the level in play reaches the maximum of 4.
    Battle().SetSliverInGame(30);
    Tap("OnclickBtnBuy");
    EXPECT_EQ(Battle().SliverInGame(), 0);
    EXPECT_TRUE(Shows("txtMaxUpgrade"));
    EXPECT_EQ(upgrades.payloads, std::vector(3, static_cast<int>(kDamage)));
    EXPECT_EQ(zooms.payloads, upgrades.payloads);

    LoadSceneManager::LoadScene(TypeScene::GameMenu);
    WaitForScene("GameMenu");
    EXPECT_EQ(Rules().GetLevelUpgraderIngame(kDamage), 0);
}

TEST_F(BattleShopTest, SeveralLevelsCostOnePriceThatIgnoresTheWorkshopLevelAndStopAtTheMaximum) {
    Edit(Rules().GetData(kDamage)).maxLevel = 50;
    GameDatas::SetLevelUpgraderInforTower(kDamage, 3);
    StartEmptyBattle();

    // The level in play is the workshop's 3 and the battle's.
    const struct {
        int count, before, price, after;
    } cases[] = {{1, 0, 10, 1}, {10, 0, 110, 10}, {10, 45, 480, 47}, {5, 46, 470, 47}};
    // In these rows a single level costs its own price, level 1 for 10 and level 47 for 470, while
    // several cost, once, the price of the level after the last one gained: ten from 0 cost that
    // of level 11, 110. From 45 only two fit, as 3 + 47 = 50.
    for (const auto& [count, before, price, after] : cases) {
        SCOPED_TRACE(testing::Message() << "x" << count << " from " << before);
        Rules().SetLevelUpgraderIngame(kDamage, before);
        GameDatas::CountBuyXUpgrader.Set(count);
        const std::string bought = DamageAt(3 + after);
        EXPECT_THAT(TextOf("nextInfoText"), testing::HasSubstr(" " + bought + " "));

        Battle().SetSliverInGame(1000);
        Tap("OnclickBtnBuy");
        EXPECT_EQ(Battle().SliverInGame(), 1000 - price);
        EXPECT_EQ(Rules().GetLevelUpgraderIngame(kDamage), after);
        EXPECT_EQ(TextOf("txtDamage"), bought);
        EXPECT_EQ(TextOf("currentInfoText"), bought + " ");
    }
    EXPECT_TRUE(Shows("txtMaxUpgrade"));
}

TEST_F(BattleShopTest, AFreeLevelStopsAtTheMaximumToo) {
    FixStat(UpgraderID::free_attack_upgrade, 100);
    Edit(Rules().GetData(kDamage)).maxLevel = 50;
    GameDatas::SetLevelUpgraderInforTower(kDamage, 3);
    GameDatas::CountBuyXUpgrader.Set(5);
    StartEmptyBattle();
    Rules().SetLevelUpgraderIngame(kDamage, 45);
    const EventRecorder upgrades(EventID::OnUpgradeInGame);

    // Enough waves for a free level to fall on damage at some point. One grant gives up to the
    // buy-x count, here 5, cut to the 2 that lead from 3 + 45 to 50, hence a single event.
    for (int wave = 0; wave < 200; ++wave) EventDispatcher::PostEvent(EventID::FinishWave, 0);
    EXPECT_EQ(Rules().GetLevelUpgraderIngame(kDamage), 47);
    EXPECT_EQ(TextOf("txtDamage"), DamageAt(50));
    EXPECT_EQ(std::ranges::count(upgrades.payloads, static_cast<int>(kDamage)), 1)
        << "nothing is left to give";
}

TEST_F(BattleShopTest, AClearedWaveGrantsAFreeLevelEvenInATabThatWasNeverOpened) {
    FixStat(UpgraderID::free_attack_upgrade, 0);
    FixStat(UpgraderID::free_deffense_upgrade, 100);
    StartEmptyBattle();

    EventDispatcher::PostEvent(EventID::FinishWave, 0);
    EXPECT_EQ(LevelsBoughtIn(UpgraderGroupID::DEFENSE), 1);
    EXPECT_EQ(LevelsBoughtIn(UpgraderGroupID::ATTACK), 0);
    EXPECT_EQ(LevelsBoughtIn(UpgraderGroupID::SATELLITE), 0);
    // A free level must not be charged.
    EXPECT_GE(Battle().SliverInGame(), 50);
}

TEST_F(BattleShopTest, TheOpenTabFoldsTheShopAndKeepsWhatWasBought) {
    StartEmptyBattle();
    const ScreenGamePlay& screen = *ScreenGamePlay::instance();
    Tap("OnclickBtnBuy");

    game.Tap("OnClickBtnTab", 1);
    // Tapped without a wait, while the first change is still under way.
    game.Tap("OnClickBtnTab", 2);
    game.Wait(0.6);
    EXPECT_EQ(screen.IndexTab(), 1) << "the second tap came too soon";
    EXPECT_TRUE(screen.isActiveTab);

    // Tapping the tab that is already open folds the shop.
    Tap("OnClickBtnTab", 1);
    EXPECT_FALSE(screen.isActiveTab);
    EXPECT_FALSE(CanTap("OnclickBtnBuy"));
    EXPECT_TRUE(CanTap("BtnSpeed"));

    Tap("OnClickBtnTab", 0);
    EXPECT_EQ(game.Widgets("containerUpgrader").front()->Size().y, 800);
    EXPECT_EQ(Rules().GetLevelUpgraderIngame(kDamage), 1);
    EXPECT_EQ(Battle().SliverInGame(), 40);
}

}  // namespace
}  // namespace redoubt
