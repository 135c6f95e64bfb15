/*
 * Opens the ultimate weapon screen with a chosen number of power stones and checks unlocking,
 * upgrading and the figures it shows. Most tests put the game one step from a limit, such as the
 * last weapon or the last level, buy through the buttons and compare the stored state. Restarts in
 * between prove that purchases are saved.
 */
#include "engine/platform/NumberText.h"
#include "framework/actors/GameActor.h"
#include "rules/ConfigManager.h"
#include "rules/weapons/UltimateWeaponCtrl.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"
#include "support/Tuning.h"

namespace redoubt {
namespace {

using testing::StartsWith;

class WeaponScreensTest : public GameTest {
protected:
    WeaponScreensTest() { SkipTutorial(); }

    // Looks the weapon up anew on each call, so it can be used again after a restart.
    static const SO_UW_Base& Weapon(UW_ID id) { return *GameActor::Cfg().UWCtrl.datas.GetDataById(id); }

    void OpenWith(float powerStones) {
        StartAtHome();
        GameDatas::PowerStone.Set(powerStones);
        Tap("BtnUltimateWeapon");
    }

    // Opens the offer, shows the details of a weapon and buys from there. With too few stones the
    // details still open but the last tap buys nothing.
    void BuyFirstOption() {
        Tap("UnlockUWElement/OnBuy");
        Tap("OnShowInforUW");
        Tap("tabUltimateInfor/OnBuy");
    }
};

TEST_F(WeaponScreensTest, AnUnlockTakesItsPriceAndRaisesTheNext) {
    // The first unlock costs 5 and leaves 49, one short of the 50 asked for the second. The
    // blocked button must then show, and Shockwave must stay locked.
    OpenWith(54);
    EXPECT_THAT(TextOf("UnlockUWElement/txtPrice"), StartsWith("5 "));
    EXPECT_FALSE(Shows("UnlockUWElement/btnUnBuy"));
    BuyFirstOption();
    EXPECT_EQ(TextOf("UW_UpgradeElement/txt_title"), "Tomahawk");
    EXPECT_THAT(TextOf("UnlockUWElement/txtPrice"), StartsWith("50 "));
    EXPECT_TRUE(Shows("UnlockUWElement/btnUnBuy"));

    BuyFirstOption();
    EXPECT_EQ(TextOf("tabUltimateInfor/txt_title"), "Shockwave");
    Restart();
    EXPECT_TRUE(Weapon(UW_ID::TOMAHAWK).isUnlock());
    EXPECT_FALSE(Weapon(UW_ID::SHOCKWAVE).isUnlock());
    EXPECT_EQ(GameDatas::IsUnlockSLotUltimateWeapon(), 1);
    EXPECT_EQ(GameDatas::PowerStone(), 49);
}

TEST_F(WeaponScreensTest, TheLastUnlockRemovesTheButton) {
    // Unlocks every weapon but one, so the next purchase is the last and the offer must vanish,
    // both at once and after a restart.
    for (const UW_ID id : EnumValues<UW_ID>())
        GameDatas::SetUnlockUltimateWeapon(id, id != UW_ID::VOID_NEXUS);
    OpenWith(10000);
    BuyFirstOption();
    EXPECT_TRUE(Weapon(UW_ID::VOID_NEXUS).isUnlock());
    EXPECT_FALSE(Shows("UnlockUWElement"));

    Restart();
    Tap("BtnUltimateWeapon");
    EXPECT_FALSE(Shows("UnlockUWElement"));
    EXPECT_EQ(game.Buttons("ClickOnIcon").size(), 7);
}

TEST_F(WeaponScreensTest, AStatRisesForItsPriceUpToItsMaximum) {
    GameDatas::SetUnlockUltimateWeapon(UW_ID::HIGHLIGHT, true);
    OpenWith(0);
    const SO_UW_Base& weapon = Weapon(UW_ID::HIGHLIGHT);
    const int top = weapon.LevelMax()[0];
    // One level below the maximum, so exactly one purchase remains.
    GameDatas::SetLevelUltimateQuantity(weapon.id, top - 1);
    EXPECT_EQ(game.Buttons("UW_PropertyElementUI/BtnBuy").size(), 1);

    // With no stones the tap must change nothing.
    Tap("UW_PropertyElementUI/BtnBuy");
    EXPECT_EQ(weapon.Level()[0], top - 1);

    // The price of the last level plus 5000. The first tap takes the price, and the second meets
    // the maximum and must leave the 5000 alone.
    GameDatas::PowerStone.Set(weapon.GetPrice(0)[0] + 5000);
    Tap("UW_PropertyElementUI/BtnBuy");
    Tap("UW_PropertyElementUI/BtnBuy");
    EXPECT_EQ(weapon.Level()[0], top);
    EXPECT_EQ(GameDatas::PowerStone(), 5000);
    EXPECT_EQ(TextOf("UW_PropertyElementUI/txt_price"), "Level Max");
    Restart();
    EXPECT_EQ(Weapon(UW_ID::HIGHLIGHT).Level()[0], top);
    EXPECT_EQ(GameDatas::PowerStone(), 5000);
}

TEST_F(WeaponScreensTest, ResearchLengthensTheDurationButNotTheCooldown) {
    GameDatas::SetUnlockUltimateWeapon(UW_ID::ANTI_FORCE, true);
    StartAtHome();
    FixLab(IdSubjectType::ANTI_FORCE_DURATION, 4);
    Tap("BtnUltimateWeapon");

    const std::vector<float> stats = Weapon(UW_ID::ANTI_FORCE).GetStatProperty(0);
    // The texts sit one place behind the stats: text 0 shows stat 1 and text 2 shows stat 3. The 4
    // from research is added to the first as seconds, while the other must equal its table value.
    EXPECT_EQ(TextOf("UW_PropertyElementUI/txt_stat", 0), ToText(stats[1] + 4) + "s");
    EXPECT_EQ(TextOf("UW_PropertyElementUI/txt_stat", 2), ToText(stats[3]) + "s");
}

}  // namespace
}  // namespace redoubt
