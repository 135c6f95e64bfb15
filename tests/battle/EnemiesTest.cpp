/*
 * Follows enemies from placement to death: how they walk, strike and suffer effects, what a kill
 * pays, and how special kinds split, shield others or charge. The fixture holds the gun and sets
 * the silver to zero, so damage comes from the test's own calls and silver can be read as a count
 * of paying kills. Enemies are pooled, and several tests rely on a killed one being handed out
 * again as the same object.
 */
#include "battle/pool/PoolCtrl.h"
#include "engine/world/WorldText.h"
#include "framework/time/TimeGame.h"
#include "rules/GameManager.h"
#include "support/BattleTest.h"

namespace redoubt {
namespace {

using enum UpgraderID;

class EnemiesTest : public BattleTest {
protected:
    EnemiesTest() {
        StartEmptyBattle();
        HoldFire();
        Battle().SetSliverInGame(0);
    }

    // Sets the speed after placing, on this enemy's own data. The health of 1000 lets it outlive
    // the effects that a test puts on it.
    static EnemyCtrl& Walker(Vec2 position, float speed, PoolTag tag = PoolTag::ENEMY0) {
        EnemyCtrl& enemy = Place(position, 1000, tag);
        enemy.data.DataInformation().spdMove = speed;
        return enemy;
    }

    /// How much nearer to the tower the enemy comes in that time.
    float Advance(const EnemyCtrl& enemy, double seconds) {
        // Only the distance to the centre counts, so sideways movement adds nothing and an enemy
        // pushed outwards gives a negative result.
        const float before = glm::length(enemy.node.position);
        game.Wait(seconds);
        return before - glm::length(enemy.node.position);
    }
};

TEST_F(EnemiesTest, HoweverFastItIsAnEnemyStopsAtTheTowerAndStrikesIt) {
    // At 5000 units a second one step is far longer than the 8 units to the tower, so the enemy
    // has to be stopped at distance 1 and not merely tested for being there.
    const EnemyCtrl& enemy = Walker({8, 0}, 5000);
    game.Wait(2.5);
    EXPECT_NEAR(enemy.node.position.x, 1, 1e-4);
    EXPECT_FLOAT_EQ(Tower().towerData.hpCurrent(), 97);

    const EnemyCtrl& late = Walker({8, 0}, 1);
    GameActor::Gm().EndGame();
    // Time has to run here, or the enemy would stand still because of a pause and not because the
    // battle has ended.
    TimeGame::SetPause(false);
    EXPECT_EQ(Advance(late, 0.5), 0);
}

TEST_F(EnemiesTest, TheStrongestSlowCountsAndAStunLeavesACreep) {
    EnemyCtrl& enemy = Walker({8, 0}, 1);
    enemy.effects.Slow(30, 2);
    enemy.effects.Slow(50, 1);
    // While both slows last the stronger gives 1 - 0.5 = 0.5; added together they would leave 0.2.
    // After one second the slow of 30 is alone and gives 0.7. A stun leaves a tenth of the speed,
    // 0.05 in half a second, and a stun of 0 ends it early.
    EXPECT_NEAR(Advance(enemy, 1), 0.5, 0.02);
    EXPECT_NEAR(Advance(enemy, 1), 0.7, 0.02);

    enemy.effects.Stun(2);
    EXPECT_NEAR(Advance(enemy, 0.5), 0.05, 0.02);
    enemy.effects.Stun(0);
    EXPECT_NEAR(Advance(enemy, 0.5), 0.5, 0.03);
}

TEST_F(EnemiesTest, ARangedEnemyShootsFromTheEdgeOfTheRangeAndWalksBackWhenPushedOut) {
    FixStat(knockback_force, 8);
    EnemyCtrl& enemy = Walker({3.5f, 0}, 1, PoolTag::ENEMY3);
    game.Wait(1.2);
    EXPECT_NEAR(enemy.node.position.x, 3, 0.05);
    EXPECT_FLOAT_EQ(Tower().towerData.hpCurrent(), 99);

    enemy.effects.KnockBack();
    // Pushed outwards by more than 1.2, the enemy is beyond its range of 3 and has to walk in
    // again.
    EXPECT_LT(Advance(enemy, 0.2), -1.2);
    game.Wait(2);
    EXPECT_NEAR(enemy.node.position.x, 3, 0.05);
}

TEST_F(EnemiesTest, AKillAlwaysPaysSilverAndSevenTimesInTenGoldThoughACrowdShowsOnlySomeOfIt) {
    const float stored = GameDatas::Gold();
    constexpr int kKills = 300;
    for (int i = 0; i < kKills; ++i) {
        EnemyCtrl& enemy = Place({5, 0});
        enemy.data.goldDrop = 2;
        Kill(enemy);
    }
    EXPECT_EQ(Battle().SliverInGame(), kKills);
    // Each paying kill gives 18, so the total must divide evenly and total / 18 counts the paying
    // kills. Of 300 about 210 are expected; the tolerance of 0.08 is some three standard
    // deviations, which keeps chance failures rare.
    EXPECT_EQ(std::fmod(Battle().GoldInGame(), 18), 0);
    EXPECT_NEAR(Battle().GoldInGame() / 18 / kKills, 0.7, 0.08);
    EXPECT_EQ(GameDatas::Gold() - stored, Battle().GoldInGame());
    for (const auto& [shown, most] : {std::pair{PoolTag::CURRENCY_SLIVER, 12},
                                      {PoolTag::CURRENCY_GOLD, 12},
                                      {PoolTag::BLOOD_ENEMY, 40}}) {
        EXPECT_EQ(PoolCtrl::instance()->CountInUse(shown), most) << EnumName(shown);
    }
}

TEST_F(EnemiesTest, AKillShowsTheWholeGoldThatItPays) {
    // Gold is a matter of chance, so the loop kills until one kill pays. Stopping there leaves a
    // single gold label on the field to compare with the sum paid.
    for (int kill = 0; kill < 50 && Battle().GoldInGame() == 0; ++kill) {
        EnemyCtrl& enemy = Place({5, 0});
        enemy.data.goldDrop = 0.8;
        Kill(enemy);
    }
    EXPECT_EQ(Battle().GoldInGame(), 7);
    const std::vector<Node*> shown = InUse(PoolTag::CURRENCY_GOLD);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->Require("txt_pop").As<WorldText>().Text(), "+7");
}

TEST_F(EnemiesTest, InAChainOfExplodingCorpsesEachEnemyDiesOnce) {
    FixStat(corpse_explosion_percent, 101);
    FixStat(corpse_explosion_damage_percent, 100);
    for (int i = 0; i < 6; ++i) Place({5, i * 0.4f}, 5);
    EnemyCtrl& first = *Enemies().front();
    // The first hit already kills and sets off the chain. The second hit and the kill reach an
    // enemy that is dead, and must not add to the six deaths or the six silver.
    first.takeDamage.TakeDamage({5});
    first.takeDamage.TakeDamage({5});
    Kill(first);

    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(GameDatas::countEnemyDestroy(), 6);
    EXPECT_EQ(Battle().SliverInGame(), 6);
}

TEST_F(EnemiesTest, ANewLifeKeepsNothingOfTheLast) {
    Place({5, 1}, 10, PoolTag::ENEMY_GUARDEN_0);
    EnemyCtrl& boss = Place({5, 0}, 1000, PoolTag::BOSS0);
    game.Wait(0.1);
    boss.takeDamage.FlagTomahawk();
    boss.takeDamage.IncreareDmgBonus(2);
    boss.takeDamage.IncreareGoldBonus(50);
    boss.destroy.CastedLight(7);
    boss.effects.Slow(50, 100);
    boss.effects.Stun(100);
    boss.effects.Poison(100, {1});
    boss.takeDamage.TakeDamage({100});
    // The bonus of 2 doubles the 100 and the factor 0.4 reduces it, which makes 80. In the next
    // life the same hit must do exactly 100.
    EXPECT_NEAR(DamageTakenBy(boss), 100 * 2 * 0.4, 0.01);
    Kill(boss);

    // The pool has to return the same object, or the checks below would say nothing about
    // leftovers. The new place is far from the guardian, which is still alive.
    ASSERT_EQ(&Walker({-8, 0}, 1, PoolTag::BOSS0), &boss);
    EXPECT_FALSE(boss.takeDamage.IsFlagTomahawk());
    EXPECT_NEAR(Advance(boss, 1), 1, 0.02);
    boss.takeDamage.TakeDamage({100});
    EXPECT_NEAR(DamageTakenBy(boss), 100, 0.01);

    Tower().weaponEffects.isCastGolden = Tower().weaponEffects.isActiveVoidNexus = true;
    Kill(boss);
    EXPECT_EQ(Battle().SliverInGame(), 2);
    EXPECT_EQ(Battle().GoldInGame(), 0);
}

TEST_F(EnemiesTest, AVeilCoversAnEnemyUntilItsLastGuardianDies) {
    const EnemyCtrl& enemy = Place({5, 0});
    EnemyCtrl &one = Place({5, 1}, 10, PoolTag::ENEMY_GUARDEN_0),
              &other = Place({5, -1}, 10, PoolTag::ENEMY_GUARDEN_0);
    game.Wait(0.1);
    // With two guardians near, the veil must outlast the first death and lift as soon as the
    // second one dies, without waiting for a frame.
    Kill(one);
    EXPECT_TRUE(enemy.takeDamage.isGuardianVial());
    Kill(other);
    EXPECT_FALSE(enemy.takeDamage.isGuardianVial());
}

TEST_F(EnemiesTest, ARippleSplitsForFourGenerationsOfWhichTheLastPays) {
    const EnemyCtrl& bystander = Place({-5, 0}, 160, PoolTag::ENEMY_RIPPER_0);
    Place({5, 0}, 160, PoolTag::ENEMY_RIPPER_0);
    for (int generation = 0; generation <= 4; ++generation) {
        // This is a snapshot, so copies born during the loop below wait for the next round.
        // Generation g has 2^g ripples of 160 >> g health: 1, 2, 4, 8 and 16 make the 31 deaths,
        // and the last 16 pay. The bystander is left out to show that its own life is untouched.
        std::vector<EnemyCtrl*> ripples = Enemies();
        std::erase(ripples, &bystander);
        ASSERT_EQ(ripples.size(), 1 << generation);
        EXPECT_EQ(Battle().SliverInGame(), 0);
        for (EnemyCtrl* ripple : ripples) {
            EXPECT_EQ(ripple->data.hpCurrent(), 160 >> generation);
            ripple->takeDamage.TakeDamage({200});
        }
    }
    EXPECT_EQ(Enemies().size(), 1);
    EXPECT_EQ(bystander.data.hpCurrent(), 160);
    EXPECT_EQ(Battle().SliverInGame(), 16);
    EXPECT_EQ(GameDatas::countEnemyDestroy(), 31);
}

TEST_F(EnemiesTest, APhotonFiresOneLaserInALifeAndChargesAfreshInTheNext) {
    EnemyCtrl& photon = Place({0, 5}, 10, PoolTag::ENEMY_PHOTON_0);
    game.Wait(10);
    Kill(photon);
    ASSERT_EQ(&Place({-4, 4}, 10, PoolTag::ENEMY_PHOTON_0), &photon);
    // The first life had already charged for 10 seconds. Had that carried over, the laser would
    // have fired well before 19.9.
    game.Wait(19.9);
    EXPECT_EQ(Tower().towerData.hpCurrent(), 100);
    game.Wait(3);
    EXPECT_FLOAT_EQ(Tower().towerData.hpCurrent(), 97);
}

}  // namespace
}  // namespace redoubt
