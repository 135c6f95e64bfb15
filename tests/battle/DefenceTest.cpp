/*
 * Checks how the tower blocks, reduces, returns and recovers from damage while its own gun is
 * held. Each test fixes stats, labs or cards, then hits the tower or places enemies, lets game
 * time pass and reads the result back. The expected values count from a tower that starts with 100
 * health.
 */
#include "battle/tower/TowerLifeSteal.h"
#include "battle/tower/TowerTakeDamage.h"
#include "support/BattleTest.h"

namespace redoubt {
namespace {

using enum UpgraderID;

class DefenceTest : public BattleTest {
protected:
    DefenceTest() {
        StartEmptyBattle();
        HoldFire();
    }

    static float Health() { return Tower().towerData.hpCurrent(); }
    static TowerShield& Shield() { return Tower().Sibling<TowerShield>(); }
    static TowerLifeBox& LifeBox() { return Tower().Sibling<TowerLifeBox>(); }
};

TEST_F(DefenceTest, AHitIsReducedInOrderAndNeverHeals) {
    FixStat(damage_resistance, 20);
    FixStat(damage_reduce, 5);
    Tower().weaponEffects.antiForceFactor = 0.5f;
    // The hit becomes (100 * 0.8 - 5) * 0.5 = 37.5; applying the three reductions in another order
    // gives another number. The later hit of 1 works out at -2.1, which has to stop at zero
    // instead of healing.
    HitTower(100);
    EXPECT_FLOAT_EQ(Health(), 62.5f);
    HitTower(1);
    EXPECT_FLOAT_EQ(Health(), 62.5f);
}

TEST_F(DefenceTest, TheLifeBoxThenTheShieldEachSwallowAWholeHit) {
    FixStat(lifebox_change, 30);
    FixStat(lifebox_hp_amount, 25);
    FixStat(lifebox_max_hp, 15);
    FixStat(shield_hp, 500);
    FixStat(shield_spawn_time, 2);
    EventDispatcher::PostEvent(EventID::FinishWave);
    game.Wait(1);
    EventDispatcher::PostEvent(EventID::FinishWave);
    game.Wait(1);
    EXPECT_FLOAT_EQ(LifeBox().CurHpLifeBox(), 15);

    // A hit of 80 exceeds both the box's 15 and the shield's 5, so a remainder passed on would
    // show. The first hit leaves the shield whole, the second sets the flag but costs no health,
    // and the third lands in full.
    HitTower(80);
    EXPECT_FALSE(Battle().isTowerTakeDmg);
    EXPECT_EQ(Shield().shieldHP(), 5);
    HitTower(80);
    EXPECT_TRUE(Battle().isTowerTakeDmg);
    EXPECT_EQ(Health(), 100);
    HitTower(80);
    EXPECT_FLOAT_EQ(Health(), 20);

    // The spawn time of 2 counts from the break: the shield is down at 1.9 and back at 2.2.
    game.Wait(1.9);
    EXPECT_FALSE(Shield().IsUp());
    game.Wait(0.3);
    EXPECT_EQ(Shield().shieldHP(), 5);
}

TEST_F(DefenceTest, WithItsCardABreakingShieldThrowsBackAndHurtsAllInRange) {
    FixStat(shield_hp, 500);
    FixCard(CardID::RARE_SHIELD_EXPLODE, 50);
    const EnemyCtrl &inside = Place({2, 0}), &outside = Place({4, 0});
    game.Wait(0.1);
    HitTower(10);
    game.Wait(0.5);
    EXPECT_NEAR(DamageTakenBy(inside), 15, 0.01);
    EXPECT_NEAR(inside.node.position.x, 2.3f, 0.01);
    EXPECT_EQ(DamageTakenBy(outside), 0);
}

TEST_F(DefenceTest, ABlowIsReflectedUnlessItIsDodged) {
    FixStat(damage_return_chance, 101);
    FixStat(damage_return_power, 300);
    const EnemyCtrl& attacker = Place({1.1f, 0});
    game.Wait(0.5);
    // The blow of 1 comes back at 300 percent, as 3. The final health of 99 shows that no second
    // blow landed once dodging was certain.
    EXPECT_NEAR(DamageTakenBy(attacker), 3, 0.01);

    FixStat(dodge_chance, 101);
    game.Wait(2);
    EXPECT_NEAR(DamageTakenBy(attacker), 3, 0.01);
    EXPECT_FLOAT_EQ(Health(), 99);
}

TEST_F(DefenceTest, HealthRegeneratesUnlessACrimsonLivesAndFollowsItsMaximum) {
    FixStat(generation, 4);
    HitTower(54);
    game.Wait(1.5);
    EXPECT_FLOAT_EQ(Health(), 50);

    EnemyCtrl& crimson = Place({6, 0}, 100, PoolTag::ENEMY_CRIMSON_0);
    EnemyCtrl& another = Place({-6, 0}, 100, PoolTag::ENEMY_CRIMSON_0);
    crimson.takeDamage.TakeDamage({50});
    game.Wait(2.1);
    EXPECT_FLOAT_EQ(Health(), 50);
    EXPECT_FLOAT_EQ(crimson.data.hpCurrent(), 54);

    Kill(crimson);
    game.Wait(2.1);
    EXPECT_FLOAT_EQ(Health(), 50) << "one Crimson still lives";
    Kill(another);
    // A new maximum keeps the share of health, so 50 of 100 becomes 100 of 200.
    FixStat(health, 200);
    EXPECT_FLOAT_EQ(Health(), 100);
    game.Wait(1);
    EXPECT_FLOAT_EQ(Health(), 104);
}

TEST_F(DefenceTest, StolenLifeHealsALivingTowerOnly) {
    FixStat(life_steal, 10);
    auto& thief = Tower().Sibling<TowerLifeSteal>();
    HitTower(50);
    thief.StealLife(30);
    EXPECT_FLOAT_EQ(Health(), 53);
    HitTower(54);
    thief.StealLife(30);
    EXPECT_FALSE(Tower().towerData.isAlive());
}

TEST_F(DefenceTest, EachShockwaveBonusReplacesTheOneItWasWorkedOutFrom) {
    FixLab(IdSubjectType::SHOCKWAVE_HEALTH, 10);
    EventDispatcher::PostEvent(EventID::ShockwaveBonusHealth, 0);
    // The first bonus gives 110. The second is ten percent of that, 11, and replaces the earlier
    // 10, which makes 111 and not 121.
    EventDispatcher::PostEvent(EventID::ShockwaveBonusHealth, 0);
    EXPECT_NEAR(Tower().towerData.maxHP(), 111, 0.001);
}

TEST_F(DefenceTest, TheFreezingAreaSlowsWhileItsCardIsEquipped) {
    const EnemyCtrl& enemy = Place({2, 0});
    FixCard(CardID::EPIC_FREEZE_AREA, 40);
    EventDispatcher::PostEvent(EventID::OnEquipCard, CardID::EPIC_FREEZE_AREA);
    game.Wait(0.1);
    EXPECT_EQ(enemy.effects.slowPower(), 40);

    EventDispatcher::PostEvent(EventID::OnUnequipcard, CardID::EPIC_FREEZE_AREA);
    // A fresh enemy is read because the first may still carry its slow.
    const EnemyCtrl& later = Place({-2, 0});
    game.Wait(0.1);
    EXPECT_EQ(later.effects.slowPower(), 0);
}

}  // namespace
}  // namespace redoubt
