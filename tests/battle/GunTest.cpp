/*
 * Tests the tower's gun in live fire: whom it aims at, how often it shoots, how damage adds up,
 * and what multishots, bounces, splash and a held finger change. Unlike fixtures that hold fire,
 * this one lets the gun shoot as soon as an enemy is in range, so placing an enemy is what starts
 * a test. A plain hit does 10, and most expected values build on that. The last two tests sweep
 * enemies resting at or near the tower's centre, where a shot could start beyond its target.
 */
#include <algorithm>
#include <ranges>

#include "battle/bullets/BulletCollided.h"
#include "battle/components/Object_Move.h"
#include "battle/pool/PoolCtrl.h"
#include "battle/tower/TouchHandCtrl.h"
#include "battle/tower/TowerAttack.h"
#include "engine/time/Time.h"
#include "engine/world/Camera.h"
#include "framework/time/TimeGame.h"
#include "support/BattleTest.h"

namespace redoubt {
namespace {

using enum UpgraderID;

class GunTest : public BattleTest {
protected:
    GunTest() { StartEmptyBattle(); }

    /// Long enough for one attack to land, and too short for a second.
    void WaitForOneAttack() { game.Wait(0.9); }
};

TEST_F(GunTest, ItShootsTheNearestEnemyInRangeAndTheOlderOfTwoEquals) {
    const EnemyCtrl& outside = Place({3.5f, 0});
    game.Wait(1.2);
    EXPECT_EQ(DamageTakenBy(outside), 0);

    const EnemyCtrl &far = Place({0, 2.5f}), &older = Place({-2, 0}), &younger = Place({0, -2});
    // Timing starts from the first bullet in the air, so the wait that follows covers one attack
    // whatever the state of the gun's cooldown. The two enemies at distance 2 tie, and the one
    // placed first wins.
    ASSERT_TRUE(game.WaitUntil([] { return !InUse(PoolTag::BULLET0).empty(); }, 1));
    WaitForOneAttack();
    EXPECT_NEAR(DamageTakenBy(older), 10, 0.01);
    EXPECT_EQ(DamageTakenBy(far) + DamageTakenBy(younger), 0);
}

TEST_F(GunTest, AtFiveTimesTheSpeedItFiresAsOftenInGameTimeAndNoShotPassesThrough) {
    FixStat(attack_speed, 7);
    game.Wait(1);
    int shots = 0;
    Tower().towerAttack.OnFire.Connect([&shots](Vec2) { ++shots; });
    // Runs ten seconds of game time at the given speed and returns the shots fired. At speed 5
    // each frame moves a bullet five times as far, so it could skip over an enemy if only its end
    // points were tested.
    const auto shotsAndHitsAt = [&](float speed) {
        TimeGame::SetTimeGameplay(speed);
        EnemyCtrl& enemy = Place({2.9f, 0}, 1000, PoolTag::ENEMY1);
        shots = 0;
        game.Wait(10 / speed);
        const int fired = shots;
        const int inFlight = std::ssize(InUse(PoolTag::BULLET0));
        EXPECT_LE(inFlight, 2);
        // Bullets still in the air have been counted as shots but have done no damage yet, so they
        // are taken off before comparing.
        EXPECT_NEAR(DamageTakenBy(enemy), 10 * (fired - inFlight), 0.1);
        Kill(enemy);
        // Four seconds of game time let stray bullets disappear before the next run counts its
        // own.
        game.Wait(4 / speed);
        return fired;
    };
    const int atNormalSpeed = shotsAndHitsAt(1);
    EXPECT_GT(atNormalSpeed, 60);
    EXPECT_NEAR(shotsAndHitsAt(5), atNormalSpeed, 1);
}

TEST_F(GunTest, CardsAndStacksRaiseEveryHitAndTheDamageRelicOnlyPlainOnes) {
    FixStat(attack_damage, 20);
    FixCard(CardID::COMMON_DAMAGE, 100);
    FixRelic(TypeRelic::PhoenixFeather, 10);
    // 20 doubled by the card is 40, and the relic's ten percent makes 44. A critical hit gives 40
    // * 1.5 = 60, where the relic would have made it 66.
    EXPECT_FLOAT_EQ(Tower().towerAttack.damager().damage, 44);

    FixStat(critical_shot_chance, 101);
    FixStat(critical_shot_damage, 150);
    EXPECT_FLOAT_EQ(Tower().towerAttack.damager().damage, 60);

    FixCard(CardID::DIVINE_STACK_DMG, 10);
    FixStat(attack_speed, 20);
    // A million health keeps the target alive while rapid hits build up the stacks.
    Place({2, 0}, 1e6);
    game.Wait(2);
    EXPECT_FLOAT_EQ(Tower().towerAttack.damager().damage, 63);
}

TEST_F(GunTest, AMultishotAddsTargetsAndADoubleShotAWeakerBullet) {
    FixStat(multi_shot_chance, 101);
    FixStat(multi_shot_target_number, 1);
    FixStat(double_shot_chance, 101);
    FixStat(double_shot_damage_percent, 50);
    const EnemyCtrl &main = Place({2, 0}), &second = Place({0, 2.5f}), &third = Place({-2.5f, 0});
    WaitForOneAttack();
    // The main target takes 10 and a second bullet at half strength, 15 together. The extra target
    // gets a plain 10, and with a target number of 1 the third enemy gets nothing.
    EXPECT_NEAR(DamageTakenBy(main), 15, 0.01);
    EXPECT_NEAR(DamageTakenBy(second), 10, 0.01);
    EXPECT_EQ(DamageTakenBy(third), 0);
}

TEST_F(GunTest, TwoBounceTargetsLetOneBulletHitFourEnemiesOnceEach) {
    FixStat(bounce_shot_chance, 101);
    FixStat(bounce_shot_target_number, 2);
    // The enemies stand one unit apart in a column. The fourth is about 3.6 from the tower,
    // farther than the gun itself shoots in the first test, so a bounce is not bound by the gun's
    // range.
    for (int i = 0; i < 5; ++i) Place({2, i * 1.0f});
    WaitForOneAttack();
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(DamageTakenBy(*Enemies().at(i)), i < 4 ? 10 : 0, 0.01) << i;
    EXPECT_TRUE(InUse(PoolTag::BULLET0).empty());
}

TEST_F(GunTest, AHeadShotKillsABossAndItsSplashHurtsNeighboursButNotTheTower) {
    FixStat(dead_hit_chance, 101);
    FixStat(range_damage_bonus, 50);
    FixStat(damage_range, 80);
    const EnemyCtrl &boss = Place({1.5f, 0}, 1e6, PoolTag::BOSS0), &near = Place({2, 1.2f}),
                    &far = Place({-2.5f, 0});
    // The boss has a million health, so only a head shot can remove it this fast. The tower stands
    // 1.5 from the boss and must not be hurt by the splash.
    WaitForOneAttack();
    EXPECT_FALSE(boss.node.IsActive());
    EXPECT_NEAR(DamageTakenBy(near), 4, 0.01);
    EXPECT_EQ(DamageTakenBy(far), 0);
    EXPECT_EQ(Tower().towerData.hpCurrent(), 100);
}

TEST_F(GunTest, AHeldFingerAimsEveryShotUntilItIsLiftedAnywhere) {
    const EnemyCtrl &nearest = Place({-2, 0}), &aimedAt = Place({2.8f, 0});
    ASSERT_TRUE(game.WaitUntil([&] { return DamageTakenBy(nearest) > 0; }, 2));
    const Vec2 share = Camera::Main()->WorldToViewportPoint({4, 0});
    // Screen positions count downwards from the top while the viewport counts upwards, hence 1 - y
    // before scaling to 540 by 960.
    game.Press(Vec2{share.x, 1 - share.y} * Vec2{540, 960});
    game.Wait(0.4);
    EXPECT_FALSE(TouchHandCtrl::instance()->isTouchAttack);
    game.Wait(1);
    EXPECT_NEAR(DamageTakenBy(nearest), 10, 0.01);
    EXPECT_NEAR(DamageTakenBy(aimedAt), 10, 0.01);

    // The finger moves before it lifts, so the release comes at another place than the press.
    // Aiming must end all the same, and the nearest enemy is shot again.
    game.Move({270, 800});
    game.Release();
    game.Wait(1);
    EXPECT_NEAR(DamageTakenBy(nearest), 20, 0.01);
}

TEST_F(GunTest, ABulletThatMissesGoesBackToThePool) {
    EnemyCtrl& enemy = Place({2.9f, 0});
    ASSERT_TRUE(game.WaitUntil([] { return !InUse(PoolTag::BULLET0).empty(); }, 1));
    // The target dies while the bullet is in flight, which leaves it nothing to hit.
    Kill(enemy);
    game.Wait(3.5);
    EXPECT_TRUE(InUse(PoolTag::BULLET0).empty());
}

float Distance(const EnemyCtrl* enemy) {
    return glm::length(enemy->node.position);
}

// The copies land anywhere within a unit of their parent, and the gun's shots start half a unit out.
TEST_F(GunTest, EveryCopyOfARippleThatSplitsAtTheTowerIsShotDead) {
    FixStat(attack_speed, 10);
    FixStat(attack_range, 60);
    // The landing places are random, so the case is repeated to reach the awkward ones.
    for (int ripple = 0; ripple < 40; ++ripple) {
        Tower().towerData.SetHpCurrent(100);
        Kill(Place({0, 0}, 8, PoolTag::ENEMY_RIPPER_0));
        // The message is built only on failure, when at least one enemy is left, so the minimum is
        // not taken over an empty range.
        ASSERT_TRUE(game.WaitUntil([] { return Enemies().empty(); }, 30))
            << "the nearest copy left stands "
            << std::ranges::min(Enemies() | std::views::transform(Distance)) << " from the tower";
    }
}

// A nexus can pull an enemy into the tower, where it never walks again, and a Ripple can drop its copies
// there: whatever put it there, and however small a copy it is, the gun kills an enemy that rests anywhere
// inside the distance at which the others stop, the very centre included.
TEST_F(GunTest, ItKillsAnEnemyOfEveryKindAndCopySizeRestingAnywhereInsideTheStopDistance) {
    FixStat(attack_speed, 10);
    // A Ripple's copies may land far out, each generation a unit beyond its parent.
    FixStat(attack_range, 60);
    struct Row {
        PoolTag tag;
        float scale = 1;
    };
    using enum PoolTag;
    // The scales of the last rows are powers of 0.9, from 1 down to 0.9^4 = 0.6561, one for each
    // generation of copies.
    const Row rows[] = {{ENEMY0},
                        {ENEMY1},
                        {ENEMY2},
                        {ENEMY3},
                        {ENEMY_GUARDEN_0},
                        {ENEMY_CRIMSON_0},
                        {ENEMY_PHOTON_0},
                        {BOSS0},
                        {ENEMY_RIPPER_0},
                        {ENEMY_RIPPER_0, 0.9f},
                        {ENEMY_RIPPER_0, 0.81f},
                        {ENEMY_RIPPER_0, 0.729f},
                        {ENEMY_RIPPER_0, 0.6561f}};
    constexpr int kSteps = 50;
    for (const Row& row : rows) {
        for (int step = 0; step <= kSteps; ++step) {
            const float distance = static_cast<float>(step) / kSteps;
            Tower().towerData.SetHpCurrent(100);
            // Distances run from 0 to 1 in steps of 0.02, and turning by 37 degrees a step gives
            // each its own direction. The scale is set after placing because a copy taken from the
            // pool has its scale reset.
            Place(Direction(step * 37.0f) * distance, 1, row.tag).node.SetScale(row.scale);
            EXPECT_TRUE(game.WaitUntil([] { return Enemies().empty(); }, 10))
                << EnumName(row.tag) << " of scale " << row.scale << " resting " << distance
                << " from the tower";
            while (!Enemies().empty()) Kill(*Enemies().front());
        }
    }
}

}  // namespace
}  // namespace redoubt
