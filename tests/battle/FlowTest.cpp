/*
 * Plays through the stages around a battle: wave income, revival, defeat, quitting and resuming,
 * and also the object pool and the camera. The tests use the plain battle fixture and start the
 * battle themselves, because some must fix stats or saved values first. Several repeat a call on
 * purpose, such as a second revive or a second return to the pool, to show that it takes effect
 * once.
 */
#include "battle/map/CameraController.h"
#include "battle/pool/PoolCtrl.h"
#include "battle/tower/TowerShield.h"
#include "engine/time/Clock.h"
#include "framework/panels/Board_UIs.h"
#include "framework/time/TimeGame.h"
#include "rules/GameManager.h"
#include "support/BattleTest.h"
#include "support/EventRecorder.h"

namespace redoubt {
namespace {

using FlowTest = BattleTest;

TEST_F(FlowTest, AClearedWavePaysItsIncomeWithBothKindsOfInterest) {
    FixStat(UpgraderID::coin_per_wave, 9.5f);
    FixStat(UpgraderID::coin_interest, 0.25f);
    FixStat(UpgraderID::gold_bonus_each_wave, 3.5f);
    FixCard(CardID::RARE_SILVER_RWD, 1.9f);
    FixCard(CardID::RARE_GOLD_RWD, 2.75f);
    FixLab(IdSubjectType::COIN_PER_WAVE, 0);
    StartEmptyBattle();
    // Returns the whole balance after the wave, not just the income, so the amount held before is
    // part of each expected value.
    const auto silverAfterWave = [](float before) {
        Battle().SetSliverInGame(before);
        EventDispatcher::PostEvent(EventID::FinishWave);
        return Battle().SliverInGame();
    };

    const float gold = GameDatas::Gold();
    // From a balance of 0 no interest can arise, so 12.5 is the plain income. It comes back below
    // as 124.5 + 12.5 = 137.
    EXPECT_EQ(silverAfterWave(0), 12.5f);
    EXPECT_EQ(Battle().GoldInGame(), 6);
    EXPECT_EQ(GameDatas::Gold(), gold + 6);

    FixLab(IdSubjectType::INTEREST, 50);
    FixLab(IdSubjectType::MAX_INTEREST, 40);
    // Interest of 37 stays under the maximum of 40 and is paid on top. With a maximum of 30 the
    // same balance earns none at all, not 30.
    EXPECT_EQ(silverAfterWave(124.5f), 137 + 37);
    FixLab(IdSubjectType::MAX_INTEREST, 30);
    EXPECT_EQ(silverAfterWave(124.5f), 137);
}

TEST_F(FlowTest, AReviveClearsTheFieldAndRestartsTheTowerButOnlyOnce) {
    FixStat(UpgraderID::shield_hp, 500);
    GameDatas::ReviveTowerCount.Set(1);
    StartEmptyBattle();
    Place({6, 0});
    // Its copies, and theirs, are born while the field is cleared.
    Place({-6, 0}, 160, PoolTag::ENEMY_RIPPER_0);
    // The shield swallows the first hit whole, however large, so it takes a second one to fell the
    // tower.
    HitTower(1000);
    HitTower(1000);
    EXPECT_FALSE(Tower().node.IsActive());

    Battle().RevivalTower();
    // Only one revive was in store. The second call must neither take the count below zero nor
    // start the tower again.
    Battle().RevivalTower();
    if (UIPanel* offer = GameActor::Gui().GetBoard(UiPanelType::PopupRevive)) offer->Close();
    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(Tower().towerData.hpCurrent(), 100);
    EXPECT_TRUE(Tower().Sibling<TowerShield>().IsUp());
    EXPECT_EQ(GameDatas::ReviveTowerCount(), 0);
    EXPECT_NEAR((GameDatas::timeTargetFullRevive() - Clock::Now()).TotalMinutes(), 15, 0.1);
    // The gun has to fire again after the revive, which a restored health value alone would not
    // show.
    const EnemyCtrl& next = Place({2, 0});
    game.Wait(0.5);
    EXPECT_GT(DamageTakenBy(next), 0);

    GameDatas::ReviveTowerCount.Set(3);
    // One hit breaks the shield, one fells the tower and the others strike it when it is already
    // down. Three revives are in store, yet this second fall ends in defeat, about a second later,
    // and is counted once.
    for (int i = 0; i < 4; ++i) HitTower(1000);
    game.Wait(0.9);
    EXPECT_EQ(GameActor::Gm().State(), GameState::PlayingGame);
    game.Wait(0.2);
    EXPECT_EQ(GameActor::Gm().State(), GameState::EndGame);
    EXPECT_EQ(GameDatas::countLoseGame(), 1);
}

TEST_F(FlowTest, SpentRevivesComeBackWhenTheirTimeHasPassed) {
    GameDatas::ReviveTowerCount.Set(0);
    GameDatas::timeTargetFullRevive.Set(Clock::Now() + TimeSpan::FromMinutes(15));
    StartEmptyBattle();
    EXPECT_EQ(GameDatas::ReviveTowerCount(), 0);
    // The skip reaches the target time exactly; the short wait afterwards lets the game notice it
    // and fill the count from 0 to 5.
    game.Skip(15 * 60);
    game.Wait(0.1);
    EXPECT_EQ(GameDatas::ReviveTowerCount(), 5);
}

TEST_F(FlowTest, GivingUpWhileALossIsPendingEndsTheBattleOnce) {
    StartEmptyBattle();
    GameActor::Gm().OnLoseGame(1);
    GameActor::Gm().EndGame();
    // Time must run for the pending loss to come due. The wait of 1.5 outlasts its delay of 1, so
    // a second defeat would be counted by then.
    TimeGame::SetPause(false);
    game.Wait(1.5);
    EXPECT_EQ(GameDatas::countLoseGame(), 1);
}

TEST_F(FlowTest, QuittingSavesAWorldRoundWhichTheArenaLeavesAlone) {
    // These 20 seconds pass before the battle and must not enter its time, which is 1 after
    // quitting at once.
    game.Wait(20);
    StartBattle(25, 1);
    game.Restart();
    EXPECT_TRUE(GameDatas::IsActiveWelcomeBack());
    EXPECT_TRUE(GameDatas::IsResumeWave(1));
    EXPECT_EQ(GameDatas::GetWorldInResume(), 1);
    EXPECT_EQ(GameDatas::GetDataProfile(IDInfo::BattleTime), 1);

    // Again, before the resumed wave has begun.
    GameDatas::ActiveWelcomeBack(false);
    WaitForScene("GameMenu");
    GameDatas::CurrentWorld.Set(1);
    GameActor::Gm().PlayGame(true);
    WaitForScene("GamePlay");
    game.Restart();
    EXPECT_EQ(GameDatas::GetWaveInResume(1), 25);

    // Clearing the flag lets the check at the end tell whether the arena round has set it again.
    GameDatas::ActiveWelcomeBack(false);
    WaitForScene("GameMenu");
    GameDatas::CurrentWorld.Set(1);
    // Battle time adds up over rounds, so the arena's share is measured from here. It does count
    // towards the time, though it leaves the saved wave and world alone.
    const int battleTime = GameDatas::GetDataProfile(IDInfo::BattleTime);
    StartArenaBattle(TypeRank::Recruit);
    Battle().EndRoundWave(false);
    game.Wait(5);
    game.Restart();
    EXPECT_THAT(GameDatas::GetDataProfile(IDInfo::BattleTime) - battleTime,
                testing::AllOf(testing::Ge(5), testing::Lt(8)));
    EXPECT_FALSE(GameDatas::IsActiveWelcomeBack());
    EXPECT_TRUE(GameDatas::IsResumeWave(1));
    EXPECT_EQ(GameDatas::GetWaveInResume(1), 25);
    EXPECT_EQ(GameDatas::GetWorldInResume(), 1);
}

TEST_F(FlowTest, ThePoolGrowsWhenDryAndNeverLendsOneCopyTwice) {
    StartEmptyBattle();
    // A live reference to the children, so its size follows the pool as it grows.
    const auto& copies = PoolCtrl::instance()->Find("NOVA_FIRE").Children();
    Object_Pool& first = PoolCtrl::Take(PoolTag::NOVA_FIRE, {1, 2});
    first.node.SetScale(3);
    first.ReturnPool();
    // A second return must not list the copy twice, or two of the takes below would both receive
    // it.
    first.ReturnPool();

    EXPECT_EQ(&PoolCtrl::Take(PoolTag::NOVA_FIRE, {3, 4}), &first);
    EXPECT_EQ(first.node.scale, Vec2(1, 1));
    EXPECT_NE(&PoolCtrl::Take(PoolTag::NOVA_FIRE, {0, 0}), &first);
    // With the two takes above, ten copies are now out and the pool is dry. It grows by four on a
    // later frame, not during the last take.
    for (int i = 0; i < 8; ++i) PoolCtrl::Take(PoolTag::NOVA_FIRE, {0, 0});
    EXPECT_EQ(copies.size(), 10);
    game.Wait(0.1);
    EXPECT_EQ(copies.size(), 14);

    PoolCtrl::instance()->ReturnAll();
    EXPECT_TRUE(InUse(PoolTag::NOVA_FIRE).empty());
}

TEST_F(FlowTest, TheViewZoomsOutWithTheRangeAndKeepsTheTowerInPlace) {
    StartEmptyBattle();
    const Camera& camera = CameraController::instance()->mainCam;
    const Vec2 onScreen = camera.WorldToViewportPoint(Tower().Position());
    EXPECT_GT(onScreen.y, 0.6f);

    FixStat(UpgraderID::attack_range, 54);
    // The event names the stat that was bought. One that is not the range must leave the view at
    // 12, although the range has already changed.
    EventDispatcher::PostEvent(EventID::OnScaleMapByRangedTower, UpgraderID::health);
    game.Wait(0.5);
    EXPECT_EQ(camera.orthographicSize, 12);
    EventDispatcher::PostEvent(EventID::OnScaleMapByRangedTower, UpgraderID::attack_range);
    game.Wait(2);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 16);
    EXPECT_FLOAT_EQ(Tower().bodyTower.scale.x, 0.85f);
    EXPECT_FLOAT_EQ(Tower().col.radius, 0.8f);
    // The view grows from 12 to 16, yet the tower keeps its height on the screen. The cinematic
    // view then brings it to the middle.
    EXPECT_NEAR(camera.WorldToViewportPoint(Tower().Position()).y, onScreen.y, 1e-4);

    CameraController::instance()->ActiveCamCinematic();
    game.Wait(1);
    EXPECT_NEAR(camera.WorldToViewportPoint(Tower().Position()).y, 0.5, 0.03);
}

}  // namespace
}  // namespace redoubt
