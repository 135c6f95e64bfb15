/*
 * Drives the battle screen through taps and waits and checks what it shows, from the speed button
 * to the side menu. Most of the state a test needs is stored before the battle starts, and the
 * results are read back from labels, stored values and the time scale. The two tests of floating
 * numbers step one frame at a time until the pool has taken every number back, so the whole flight
 * is checked and not a single pose.
 */
#include "battle/effects/DamageText.h"
#include "battle/weapons/TowerUltimateWeapon.h"
#include "engine/animation/Animator.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/ProgressBar.h"
#include "engine/world/Camera.h"
#include "framework/scenes/LoadSceneManager.h"
#include "framework/time/TimeGame.h"
#include "menu/shop/BasePack.h"
#include "rules/ConfigManager.h"
#include "rules/lab/LabInforCtrl.h"
#include "support/BattleTest.h"

namespace redoubt {
namespace {

using BattleScreenTest = BattleTest;

// The labels climb by 0.5 to x5, wrap to x1 and end on x2, so x2 is passed twice. The flag starts
// false and must still be false while the hint shows; a hint on the second x2 would fail there,
// because the flag is set by then.
TEST_F(BattleScreenTest, TheSpeedCyclesHintsOnceAndCarriesOverToTheNextBattle) {
    GameDatas::isTutSpeed.Set(false);
    StartEmptyBattle();
    for (const char* label : {"x1.5", "x2", "x2.5", "x3", "x3.5", "x4", "x4.5", "x5", "x1", "x1.5", "x2"}) {
        game.Tap("BtnSpeed");
        EXPECT_EQ(TextOf("txtTimeSpeed"), label);
        if (Shows("popupTurotialSpeed")) {
            EXPECT_EQ(Time::Scale(), 2);
            EXPECT_FALSE(GameDatas::isTutSpeed());
            game.Wait(1.6);
        }
    }
    // Fails too if the hint never appeared, since nothing in this test sets the flag to true.
    EXPECT_TRUE(GameDatas::isTutSpeed());

    LoadSceneManager::LoadScene(TypeScene::GameMenu);
    WaitForScene("GameMenu");
    EXPECT_EQ(Time::Scale(), 1);
    StartEmptyBattle();
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(BattleScreenTest, TheUnfoldedBuyAmountsHideNoFigureAndLieClearOfTheSpeedButton) {
    // Lab level 4 reveals the choices with indices 0 to 3, the four counted below.
    GameDatas::SetLevelSubjectLab(IdSubjectType::BUYX, 4);
    StartEmptyBattle();
    game.Tap("BtnBuyX");
    game.Wait(0.5);
    ASSERT_EQ(game.Buttons("OnUsingBuyX").size(), 4u);
    const Rect choices = game.Widgets("BuyXSelector/choices").front()->CanvasRect();

    std::vector<Widget*> kept = game.Widgets("buttonSpeed");
    for (Widget* figure : game.Widgets("TabInformationGamePlay/column")) kept.push_back(figure);
    // Guards the loop: a lookup that found too few widgets would leave little or nothing to
    // compare.
    ASSERT_GE(kept.size(), 7u);
    for (const Widget* widget : kept) {
        EXPECT_FALSE(widget->CanvasRect().Overlaps(choices)) << widget->node.Path();
    }
}

TEST_F(BattleScreenTest, FloatingNumbersPassBesideTheTowersHealthFigures) {
    StartQuietBattle();
    game.Wait(GameDriver::kFrame);
    const Rect figures = Tower().healthFigures.Box();
    ASSERT_GT(figures.size.x, 0);
    // Hits are given in units of the figures' box: {-0.5, 0} is its left end, and {0, -2} lies two
    // box heights below its centre.
    const Vec2 centre = figures.Centre(), step = figures.size;
    // On the figures, at their ends, and under them by as far as a number rises.
    const Vec2 hits[] = {{0, 0}, {-0.5f, 0}, {0.5f, 0}, {0, -1}, {0, -2}, {-0.4f, -3}, {0.4f, -4}, {0, 1}};

    for (const auto kind : {DamageText::Kind::plain, DamageText::Kind::critical, DamageText::Kind::hurt}) {
        for (const Vec2 hit : hits) DamageText::ShowAmount(1234567, centre + hit * step, kind);
        ASSERT_EQ(InUse(PoolTag::TEXT_POP).size(), std::size(hits));
        while (!InUse(PoolTag::TEXT_POP).empty()) {
            game.Wait(GameDriver::kFrame);
            // The pose is applied first, so that the box measured is the one the animation gives
            // for this frame.
            Animator::PoseForDrawing();
            for (const Node* number : InUse(PoolTag::TEXT_POP)) {
                const Rect box = number->Find("txt_pop")->As<WorldText>().Box();
                ASSERT_FALSE(box.Overlaps(figures)) << "a number at " << box.min.x << ", " << box.min.y;
            }
        }
    }
}

TEST_F(BattleScreenTest, FloatingNumbersAtTheEdgeOfTheScreenAreNotCutOff) {
    StartQuietBattle();
    game.Wait(GameDriver::kFrame);
    const Rect view = Camera::Main()->View();
    const auto wholeInView = [&](const Rect& box) {
        // One hundredth of the number's height, so that a tiny overshoot at the edge does not
        // count as cut off.
        const float slack = box.size.y / 100;
        return box.min.x >= view.min.x - slack && box.Max().x <= view.Max().x + slack &&
               box.min.y >= view.min.y - slack && box.Max().y <= view.Max().y + slack;
    };
    // At each side and corner, just inside the screen, where the whole number must show, and just outside it,
    // where it may show whole or not at all; and far outside, where nothing shows.
    struct Hit {
        Vec2 at;
        bool onScreen;
    };
    std::vector<Hit> hits;
    // In view sizes from the centre, where 0.5 is the edge: 0.49 is on screen and 0.51 is off it.
    // Five by five without the centre gives 24 places.
    for (const float x : {-0.51f, -0.49f, 0.0f, 0.49f, 0.51f})
        for (const float y : {-0.51f, -0.49f, 0.0f, 0.49f, 0.51f})
            if (x != 0 || y != 0)
                hits.push_back({view.Centre() + Vec2{x * view.size.x, y * view.size.y},
                                std::abs(x) < 0.5f && std::abs(y) < 0.5f});
    hits.push_back({view.Centre() + Vec2{view.size.x, 0}, false});

    for (const auto kind : {DamageText::Kind::plain, DamageText::Kind::critical, DamageText::Kind::hurt}) {
        for (const Hit& hit : hits) {
            DamageText::ShowAmount(1234567, hit.at, kind);
            // Each number ends before the next is shown, so a failure belongs to the hit in the
            // message.
            while (!InUse(PoolTag::TEXT_POP).empty()) {
                game.Wait(GameDriver::kFrame);
                Animator::PoseForDrawing();
                for (const Node* number : InUse(PoolTag::TEXT_POP)) {
                    const Rect box = number->Find("txt_pop")->As<WorldText>().Box();
                    // A hit off screen may also leave its number wholly outside the view; a number
                    // partly inside is wrong for both.
                    ASSERT_TRUE(wholeInView(box) || (!hit.onScreen && !box.Overlaps(view)))
                        << "a hit at " << hit.at.x << ", " << hit.at.y;
                }
            }
        }
    }
}

TEST_F(BattleScreenTest, TheGemBonusComesAfterFiveMinutesOfBattleAndPaysOnce) {
    StartEmptyBattle();
    const float gems = GameDatas::Gem();
    // At speed 100, 2.9 s make 290 s of battle, just short of 300, and 0.2 s more make 310.
    TimeGame::SetTimeGameplay(100);
    game.Wait(2.9);
    EXPECT_FALSE(Shows("buttonBonusGem"));
    game.Wait(0.2);
    TimeGame::SetTimeGameplay(1);
    game.Wait(0.5);

    game.Tap("BonusGemReward");
    game.Tap("BonusGemReward");
    game.Wait(0.5);
    EXPECT_EQ(GameDatas::Gem(), gems + 5);
    EXPECT_EQ(TextOf("GemUIInGame"), "5");
    EXPECT_FALSE(Shows("buttonBonusGem"));
}

TEST_F(BattleScreenTest, TheWaveBarEmptiesWithEveryKill) {
    StartBattle(7);
    // The tower must not shoot, or its own kills would lower the bar as well.
    HoldFire();
    const auto& bar = game.Widgets("sliderWave").front()->Sibling<ProgressBar>();
    EXPECT_EQ(TextOf("txt_wave"), "Wave 7");
    EXPECT_EQ(bar.Value(), 1);

    ASSERT_TRUE(game.WaitUntil([] { return !Enemies().empty(); }, 5));
    const int enemies = Spawner().CountEnemies();
    Kill(*Enemies().front());
    // With 10 enemies in the wave, one kill leaves 0.9.
    EXPECT_FLOAT_EQ(bar.Value(), (enemies - 1.0f) / enemies);
}

TEST_F(BattleScreenTest, TheTimersOfBonusGoldAndRevivesRunOut) {
    GameDatas::ReviveTowerCount.Set(0);
    GameDatas::timeTargetFullRevive.Set(Clock::Now() + TimeSpan::FromMinutes(10));
    StartEmptyBattle();
    // The last digit is left open, as some seconds may have gone since the target was set: 09:59
    // down to 09:50 pass.
    EXPECT_THAT(TextOf("txtCountRevive"), testing::StartsWith("0/5 revives 09:5"));
    EXPECT_EQ(TextOf("txt_timeBonusGold"), "Inactive");

    GameDatas::timeTargetBonusGold.Set(Clock::Now() + TimeSpan::FromMinutes(5));
    EventDispatcher::PostEvent(EventID::OnAddTimeBonusGold, 0);
    EXPECT_EQ(TextOf("txt_timeBonusGold"), "05:00");

    game.Skip(600);
    game.Wait(1.1);
    EXPECT_EQ(TextOf("txtCountRevive"), "5/5 revives");
    EXPECT_EQ(TextOf("txt_timeBonusGold"), "Inactive");
}

TEST_F(BattleScreenTest, OnlyAnOwnedWeaponHasASwitchWhichTurnsItOffAndOn) {
    GameDatas::SetUnlockUltimateWeapon(UW_ID::SHOCKWAVE, true);
    StartEmptyBattle();
    Tap("OpenPanelUW");
    ASSERT_EQ(game.Buttons("panelUW/BtnActive").size(), 1u);
    // The first tap must turn it off, so an owned weapon starts the battle switched on.
    for (const bool isOn : {false, true}) {
        Tap("panelUW/BtnActive");
        EXPECT_EQ(Tower().towerUltimateWeapon.IsActiveUW(UW_ID::SHOCKWAVE), isOn);
    }
}

TEST_F(BattleScreenTest, WhateverTheSideMenuOpensPausesTheBattleUntilItIsClosed) {
    GameDatas::IsUnlockFeatureCard.Set(true);
    GameDatas::isUnlockLab.Set(true);
    StartEmptyBattle();
    Tap("BtnSettings");
    for (const char* button :
         {"OpenSetting", "EndWave", "OpenCard", "OpenLab", "OpenShop", "OpenChallenge", "BonusReward"}) {
        SCOPED_TRACE(button);
        Tap(button);
        EXPECT_EQ(Time::Scale(), 0);
        game.Escape();
        game.Wait(0.5);
        EXPECT_EQ(Time::Scale(), 1);
    }

    game.Tap("MenuSettingGame/Close");
    // No wait after Close: the tap meets the menu while it is still leaving.
    game.Tap("OpenShop");
    game.Wait(0.5);
    EXPECT_EQ(Time::Scale(), 1) << "a menu that is leaving opens nothing";
    EXPECT_TRUE(CanTap("BtnSettings"));
}

TEST_F(BattleScreenTest, TheSideMenusShopCardsAndLabWorkAsTheyDoAtHome) {
    GameDatas::IsUnlockFeatureCard.Set(true);
    GameDatas::isUnlockLab.Set(true);
    GameDatas::UnlockCard(CardID::COMMON_DAMAGE);
    StartEmptyBattle();
    const GoldPack pack("gold_small");
    // Exactly the price, so the purchase must leave 0 gems; gold starts at 0, so it must end as
    // the pack's amount.
    GameDatas::Gem.Set(pack.price);
    GameDatas::Gold.Set(0);
    Tap("BtnSettings");

    Tap("OpenShop");
    Tap("ShopCtrl/obj_Buy");
    EXPECT_EQ(GameDatas::Gem(), 0);
    EXPECT_EQ(GameDatas::Gold(), pack.amount);
    game.Escape();

    game.Wait(0.5);
    Tap("OpenCard");
    Tap("OnCLickEquipCard");
    EXPECT_TRUE(GameDatas::IsCardEquiped(CardID::COMMON_DAMAGE));
    game.Escape();

    game.Wait(0.5);
    Tap("OpenLab");
    Tap("obj_BgOffline");
    Tap("OnClickUpgrade");
    LabInforCtrl& lab = GameActor::Cfg().labCtrl;
    EXPECT_TRUE(lab.IsInUpgrade(0));
    // The gold bought in the shop above pays for the research, so shop and lab share one balance.
    EXPECT_EQ(GameDatas::Gold(),
              static_cast<float>(pack.amount - lab.GetSubjectBySlot(0)->GetCurrentPrice()));
}

}  // namespace
}  // namespace redoubt
