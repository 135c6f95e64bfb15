/*
 * Checks the tower's ultimate weapons by their effect on enemies, on the tower's health and on the
 * silver and gold of the battle. A test first unlocks a weapon and fixes its cooldown, duration or
 * damage through Own, OwnTimed or OwnStriking, and then starts a battle. From there the waits add
 * up to a timeline that is compared with the weapon's cycle, so a changed wait shifts each later
 * check of the same test. Effects gives the state that weapons share with the rest of the battle,
 * and InUse finds what they have put on the field.
 */
#include <algorithm>

#include "battle/bullets/BulletCollided.h"
#include "battle/pool/PoolCtrl.h"
#include "battle/weapons/TowerUltimateWeapon.h"
#include "battle/weapons/WeaponRecord.h"
#include "engine/layout/Layout.h"
#include "framework/events/EventDispatcher.h"
#include "framework/time/TimeGame.h"
#include "support/BattleTest.h"

namespace redoubt {
namespace {

using enum UW_ID;
using enum IdSubjectType;

class WeaponsTest : public BattleTest {
protected:
    template <class Kind>
    static const Kind& Own(UW_ID id) {
        GameDatas::SetUnlockUltimateWeapon(id, true);
        return WeaponRecord<Kind>(id);
    }

    /// The timed weapons rest for 2 s and work for 4.
    template <class Kind>
    static const Kind& OwnTimed(UW_ID id) {
        // Counted from the start of a battle, such a weapon works from 2 to 6 s, rests until 8 s
        // and then works again. The waits in the tests are chosen to fall on either side of these
        // moments.
        const Kind& weapon = Own<Kind>(id);
        FixSheetStat(weapon.cooldown, 2);
        FixSheetStat(weapon.durationBonus, 4);
        return weapon;
    }

    /// The striking weapons rest for 4 s and deal three times the gun's damage.
    static void OwnStriking(UW_ID id, float quantity) {
        const auto& weapon = Own<SO_UW_Active>(id);
        FixSheetStat(weapon.cooldown, 4);
        FixSheetStat(weapon.dmgBonus, 3);
        FixSheetStat(weapon.quantity, quantity);
    }

    static void Switch(UW_ID id, bool on) { Tower().towerUltimateWeapon.ActiveUW(id, on); }
    static const WeaponEffects& Effects() { return Tower().weaponEffects; }

    float SilverForAKillAt(Vec2 position) {
        EnemyCtrl& enemy = Place(position);
        // One frame passes with the enemy in place before it dies, so that a weapon can take note
        // of it. The silver is read after that frame, so the difference is that of the kill.
        game.Wait(GameDriver::kFrame);
        const float before = Battle().SliverInGame();
        Kill(enemy);
        return Battle().SliverInGame() - before;
    }

    /// Drops a bullet of 1 damage on it.
    void Shoot(const EnemyCtrl& enemy) {
        Node& bullet = PoolCtrl::Take(PoolTag::BULLET0, enemy.node.position).node;
        bullet.As<BulletCollided>().SetUp(Damager{1});
        bullet.As<Object_Move>().SetDirectionMove({1, 0});
        // Gives the hit, and whatever it sets off, time to happen before the caller reads the
        // damage.
        game.Wait(0.2);
    }
};

TEST_F(WeaponsTest, AWeaponThatIsNotOwnedCannotBeSwitchedOn) {
    Own<SO_UW_Passive>(HIGHLIGHT);
    StartQuietBattle();
    game.Wait(0.1);
    Switch(SHOCKWAVE, true);
    EXPECT_FALSE(Tower().towerUltimateWeapon.IsActiveUW(SHOCKWAVE));
    // The owned weapon is the control: it is on without being switched, so the refusal above is
    // due to the missing unlock.
    EXPECT_TRUE(Tower().towerUltimateWeapon.IsActiveUW(HIGHLIGHT));
}

TEST_F(WeaponsTest, TheAntiForceSlowsInItsCycleAndSoftensHitsOnceResearched) {
    // The slow asked for is 101, but the enemy inside gets 50, so the power is capped. The enemy
    // at distance 7 is beyond the field and gets none.
    FixSheetStat(OwnTimed<SO_UW_PassiveSlow>(ANTI_FORCE).slow, 101);
    FixLab(ANTI_FORCE_REDUCTION, -0.3f);
    StartQuietBattle();
    EnemyCtrl& inside = Place({4, 0});
    EnemyCtrl& outside = Place({7, 0});
    game.Wait(1.8);
    EXPECT_EQ(inside.effects.slowPower(), 0);
    game.Wait(4);
    EXPECT_EQ(inside.effects.slowPower(), 50);
    EXPECT_EQ(outside.effects.slowPower(), 0);
    // At 5.8 s the field is working, yet the hit costs the full 10, because FORCE_REDUCTION isn't
    // researched.
    HitTower(10);
    EXPECT_FLOAT_EQ(Tower().towerData.hpCurrent(), 90);

    // Researched in the middle of the battle, it counts from the next active time. At 7.8 s the
    // weapon rests, at 8.3 s it works again and the same hit costs 5 instead of 10.
    FixLab(FORCE_REDUCTION, 1);
    game.Wait(2);
    EXPECT_EQ(inside.effects.slowPower(), 0);
    game.Wait(0.5);
    HitTower(10);
    EXPECT_FLOAT_EQ(Tower().towerData.hpCurrent(), 85);
}

TEST_F(WeaponsTest, SwitchingOffHoldsACooldownButEndsAnActiveTime) {
    OwnTimed<SO_UW_PassiveSlow>(ANTI_FORCE);
    OwnTimed<SO_UW_PassiveDuration>(GOLDEN_SANCTUARY);
    OwnTimed<SO_UW_PassiveDuration>(VOID_NEXUS);
    // Without this research the antiForceFactor wouldn't fall below 1, and the count below
    // couldn't reach 3.
    FixLab(FORCE_REDUCTION, 1);
    StartQuietBattle();
    const auto working = [] {
        // Each condition adds 0 or 1, so 3 means that the three weapons work at once.
        return (Effects().antiForceFactor < 1) + Effects().isCastGolden + Effects().isActiveVoidNexus;
    };
    const auto switchAll = [](bool on) {
        for (const UW_ID id : {ANTI_FORCE, GOLDEN_SANCTUARY, VOID_NEXUS}) Switch(id, on);
    };

    // Half a second of the cooldown is left at the switch. It neither runs down in the 3 s off nor
    // starts over, so 0.7 s after switching on the weapons work.
    game.Wait(1.5);
    switchAll(false);
    game.Wait(3);
    EXPECT_EQ(working(), 0);
    switchAll(true);
    game.Wait(0.7);
    EXPECT_EQ(working(), 3);

    // Switched off while active, they lose the rest of that time and face a whole new cooldown of
    // 2 s: still nothing after 1.8 s, at work after 2.2 s.
    switchAll(false);
    EXPECT_EQ(working(), 0);
    EXPECT_TRUE(InUse(PoolTag::VOID_NEXUS).empty());
    switchAll(true);
    game.Wait(1.8);
    EXPECT_EQ(working(), 0);
    game.Wait(0.4);
    EXPECT_EQ(working(), 3);
}

TEST_F(WeaponsTest, KillsInTheGoldenLightPayMoreAndFollowTheLab) {
    OwnTimed<SO_UW_PassiveDuration>(GOLDEN_SANCTUARY);
    StartQuietBattle();
    EXPECT_EQ(SilverForAKillAt({7, 0}), 1);
    game.Wait(2.5);
    EXPECT_EQ(SilverForAKillAt({7, 0}), 3);
    FixLab(GOLDEN_SANCTUARY_BONUS, 5);
    // The event is posted twice to show that the bonus is set anew and not piled up: 3 + 5 = 8
    // silver, where adding it twice would give 13.
    for (int i = 0; i < 2; ++i) EventDispatcher::PostEvent(EventID::OnUpgradeSubjectSuccessLab, 0);
    EXPECT_EQ(SilverForAKillAt({7, 0}), 8);
    game.Wait(4);
    EXPECT_EQ(SilverForAKillAt({7, 0}), 1);
}

TEST_F(WeaponsTest, NexusesComeInOppositePairsAndPullOnlyTheLiving) {
    FixSheetStat(OwnTimed<SO_UW_PassiveDuration>(VOID_NEXUS).sizeBonus, 35);
    FixLab(EXTRA_VOID_NEXUS, 1);
    FixLab(VOID_NEXUS_DAMAGE, 7);
    StartQuietBattle();
    // 1.7 s into the active time the pair has come to its place, 3 from the tower. Opposite
    // positions add up to zero.
    game.Wait(3.7);
    const std::vector<Node*> nexuses = InUse(PoolTag::VOID_NEXUS);
    ASSERT_EQ(nexuses.size(), 2u);
    const Vec2 centre = nexuses[0]->position;
    EXPECT_NEAR(glm::length(centre), 3, 0.01);
    EXPECT_NEAR(glm::length(centre + nexuses[1]->position), 0, 0.01);

    // The enemy starts 3 * 1.45 = 4.35 from the tower, which is 1.35 beyond the centre of the
    // nexus, and has to end up closer than 1.1 to it.
    EnemyCtrl& enemy = Place(centre * 1.45f);
    game.Wait(1.5);
    EXPECT_LT(glm::distance(enemy.node.position, centre), 1.1);
    EXPECT_FLOAT_EQ(DamageTakenBy(enemy), 7);
    EXPECT_EQ(enemy.data.goldBonusVoidNexus, 2);

    Kill(enemy);
    const Vec2 away{9, 0};
    // Enemies are placed until the pool hands out the object of the one just killed. If the nexus
    // still held on to it, the reused enemy would be dragged from its new place.
    while (&Place(away) != &enemy) {
    }
    game.Wait(0.5);
    EXPECT_EQ(enemy.node.position, away);
    game.Wait(0.5);
    EXPECT_TRUE(InUse(PoolTag::VOID_NEXUS).empty());
}

// A nexus sets out from the tower, and pulls the walkers that it catches there in toward its centre: after
// two throws some are left deep inside the distance at which the others stop, behind the muzzle, where they
// never walk again.
TEST_F(WeaponsTest, WalkersThatANexusLeavesAtTheTowerAreShotDead) {
    FixSheetStat(OwnTimed<SO_UW_PassiveDuration>(VOID_NEXUS).sizeBonus, 35);
    FixStat(UpgraderID::attack_range, 160);
    // Lets the tower outlast the walkers that reach it during the two throws.
    FixStat(UpgraderID::health, 1e6);
    StartEmptyBattle();
    game.Wait(1);
    for (int i = 0; i < 30; ++i) {
        // The angles go round in steps of 47 degrees and the distances from 1.2 to 3 in steps of
        // 0.2, so walker 3 starts at 141 degrees and 1.8 from the tower.
        EnemyCtrl& walker = Place(Direction(i * 47.0f) * (1.2f + 1.8f * (i % 10) / 9));
        walker.data.DataInformation().spdMove = 1;
    }
    for (int activation = 0; activation < 2; ++activation) {
        ASSERT_TRUE(game.WaitUntil([] { return Effects().isActiveVoidNexus; }, 3));
        ASSERT_TRUE(game.WaitUntil([] { return !Effects().isActiveVoidNexus; }, 5));
    }
    // No third throw may move the enemies again before they are shot.
    Switch(VOID_NEXUS, false);
    const auto deepInside = [](const EnemyCtrl* enemy) { return glm::length(enemy->node.position) < 0.1f; };
    // The shooting below proves something only if an enemy really lies that deep, so the test
    // stops here otherwise.
    ASSERT_TRUE(std::ranges::any_of(Enemies(), deepInside)) << "the nexus left no enemy deep inside";

    // The gun gets its strength only now, since earlier it would have shot the walkers before the
    // nexus could catch them.
    FixStat(UpgraderID::attack_damage, 1e6);
    FixStat(UpgraderID::attack_speed, 10);
    EXPECT_TRUE(game.WaitUntil([] { return Enemies().empty(); }, 30))
        << std::ranges::count_if(Enemies(), deepInside) << " of the " << Enemies().size()
        << " left are deep inside";
}

TEST_F(WeaponsTest, TheHighlightSpreadsAtMostFourBeamsAndCountsKillsInThem) {
    FixSheetStat(Own<SO_UW_Passive>(HIGHLIGHT).quantity, 6);
    StartQuietBattle();
    game.Wait(1);
    const float heading = Tower().Find("HIGHLIGHT").rotation;
    EXPECT_GT(heading, 10);

    FixLab(HIGHTLIGHT_GOLD_BONUS, 4);
    const auto goldForKillsAt = [this](float angle) {
        const float before = Battle().GoldInGame();
        // The light turns while the kills go on, so its rotation is read anew for each. One kill
        // out of twelve that pays is enough for a beam, while between two beams none may pay.
        for (int i = 0; i < 12; ++i)
            SilverForAKillAt(Direction(Tower().Find("HIGHLIGHT").rotation + angle) * 2.5f);
        return Battle().GoldInGame() - before;
    };
    for (const float beam : {0, 90, 180, 270}) {
        EXPECT_GT(goldForKillsAt(beam), 0) << beam;
        EXPECT_EQ(goldForKillsAt(beam + 45), 0) << beam;
    }
}

TEST_F(WeaponsTest, EachRingHitsEveryEnemyOnceWithTheDamageOfTheFirst) {
    OwnStriking(SHOCKWAVE, 2);
    StartQuietBattle();
    EnemyCtrl& marked = Place({2, 0});
    marked.takeDamage.IncreareDmgBonus(2);
    EnemyCtrl& behind = Place({7.9f, 0});
    Place({0, 4}, 5);

    game.Wait(5.5);
    // The hit is three times the gun's 10, and the bonus of 2 doubles it for the marked enemy: 30
    // * 2 = 60.
    EXPECT_FLOAT_EQ(DamageTakenBy(marked), 60);
    EXPECT_FLOAT_EQ(DamageTakenBy(behind), 30);
    EXPECT_EQ(Battle().GoldInGame(), 1);

    // A ring that took the new damage would deal 99 * 3 = 297. The second one adds 30 again, so
    // the damage was settled with the first.
    FixStat(UpgraderID::attack_damage, 99);
    game.Wait(6.3);
    EXPECT_FLOAT_EQ(DamageTakenBy(behind), 60);
    // The pause has to begin while a ring is on the field, so the test waits for one to appear.
    ASSERT_TRUE(game.WaitUntil([] { return !InUse(PoolTag::SHOCKWAVE).empty(); }, 0.5));

    TimeGame::SetPause(true);
    game.Wait(3);
    TimeGame::SetPause(false);
    game.Wait(0.1);
    EXPECT_FLOAT_EQ(DamageTakenBy(behind), 90) << "a pause doesn't cost the ring its hits";
    EXPECT_TRUE(InUse(PoolTag::SHOCKWAVE).empty());
}

TEST_F(WeaponsTest, MissilesFindTheirEnemyAreReplacedAndKeepOnlyTheirAmplification) {
    OwnStriking(TOMAHAWK, 3);
    FixLab(TOMAHAWK_AMPLIFY, 5);
    StartQuietBattle();
    game.Wait(10);
    ASSERT_EQ(InUse(PoolTag::MISSILE).size(), 3u);

    const auto ram = [this](EnemyCtrl& enemy) {
        const float before = DamageTakenBy(enemy);
        // Puts a missile right on the enemy, so that the hit comes within one frame and doesn't
        // depend on its flight.
        InUse(PoolTag::MISSILE).at(0)->position = enemy.node.position;
        game.Wait(GameDriver::kFrame);
        return DamageTakenBy(enemy) - before;
    };
    EnemyCtrl& marked = Place({20, 0});
    marked.takeDamage.IncreareDmgBonus(2);
    // The first hit has no amplification: 30 * 2 = 60. The later ones carry 5 more, (30 + 5) * 2 =
    // 70 and then 35 on an unmarked enemy. The 5 doesn't add up from hit to hit, or the last would
    // be 40.
    EXPECT_FLOAT_EQ(ram(marked), 60);
    EXPECT_FLOAT_EQ(ram(marked), 70);
    EXPECT_FLOAT_EQ(ram(Place({-20, 0})), 35);

    game.Wait(5);
    EXPECT_EQ(InUse(PoolTag::MISSILE).size(), 3u);
    const EnemyCtrl& intruder = Place({3, 0});
    EXPECT_TRUE(game.WaitUntil([&] { return DamageTakenBy(intruder) > 0; }, 30));
}

TEST_F(WeaponsTest, AWeavingMissileCrossesTheFieldAndStandsStillInAPause) {
    StartQuietBattle();
    Layout::Define("weaver", R"(<node class="Missile_ZicZac"/>)");
    const Node& missile = Layout::Instantiate("weaver", Battle().node);
    for (int leg = 0; leg < 5; ++leg) {
        // A leg counts once the missile has been 4 from the centre and then come back within 3, so
        // hovering at the rim doesn't pass.
        EXPECT_TRUE(game.WaitUntil([&] { return std::abs(glm::length(missile.position) - 4) < 0.2f; }, 10));
        EXPECT_TRUE(game.WaitUntil([&] { return glm::length(missile.position) < 3; }, 10));
    }
    const Vec2 place = missile.position;
    TimeGame::SetPause(true);
    game.Wait(1);
    EXPECT_EQ(missile.position, place);
}

TEST_F(WeaponsTest, ASwitchOrAReviveStartsTheStrikesAgainWithAFullCooldown) {
    OwnStriking(SHOCKWAVE, 1);
    OwnStriking(TOMAHAWK, 2);
    OwnTimed<SO_UW_PassiveDuration>(VOID_NEXUS);
    StartQuietBattle();
    const auto launched = [] { return InUse(PoolTag::SHOCKWAVE).size() + InUse(PoolTag::MISSILE).size(); };

    // One second of the cooldown is left at the switch. A cooldown that merely went on would
    // launch after that second, well within the 3.8 s in which nothing may come.
    game.Wait(3);
    for (const UW_ID id : {SHOCKWAVE, TOMAHAWK}) Switch(id, false);
    game.Wait(2);
    for (const UW_ID id : {SHOCKWAVE, TOMAHAWK}) Switch(id, true);
    EXPECT_FALSE(game.WaitUntil([&] { return launched() > 0; }, 3.8));

    FallAndRevive();
    EXPECT_TRUE(InUse(PoolTag::VOID_NEXUS).empty());
    EXPECT_FALSE(game.WaitUntil([&] { return launched() > 0; }, 3.8));
    // 4.3 s after the revival the cooldown of 4 s is over: one ring and two missiles make 3. The
    // nexus, with its cooldown of 2 s, is at work by then too.
    game.Wait(0.5);
    EXPECT_EQ(launched(), 3u);
    EXPECT_EQ(InUse(PoolTag::VOID_NEXUS).size(), 1u);
}

TEST_F(WeaponsTest, LightningLeapsAlongARowOnceUntilItIsSwitchedOff) {
    const auto& weapon = Own<SO_UW_Active_Change>(THUNDER_BOLT);
    FixSheetStat(weapon.change, 101);
    FixSheetStat(weapon.dmgBonus, 2);
    FixLab(THUNDER_STUN, 1);
    FixLab(THUNDER_STUN_CHANCE, 100);
    FixLab(THUNDER_STUN_MULTIPLIER, 150);
    StartQuietBattle();
    std::vector<EnemyCtrl*> row;
    // The first four stand 1.5 apart, and the last is 4.5 from its neighbour, too far for a leap.
    for (const float y : {0.0f, 1.5f, 3.0f, 4.5f, 9.0f}) row.push_back(&Place({5, y}));
    const auto damages = [&row] {
        std::vector<float> taken;
        for (const EnemyCtrl* enemy : row) taken.push_back(std::round(DamageTakenBy(*enemy)));
        return taken;
    };

    Shoot(*row[0]);
    EXPECT_TRUE(row[2]->effects.isStun());
    game.Wait(1.2);
    // The enemy that was shot takes only the bullet's 1, and the next three take 2 * 10 = 20 each.
    // The fifth stays at 0.
    EXPECT_EQ(damages(), (std::vector<float>{1, 20, 20, 20, 0}));
    EXPECT_TRUE(InUse(PoolTag::THUNDER_LIGHT).empty());

    // Shot at the other end, the row is crossed backwards. The first enemy, spared by the
    // lightning before, goes from 1 to 21, and the fourth adds only the bullet's 1 to its 20.
    Shoot(*row[3]);
    EXPECT_EQ(damages(), (std::vector<float>{21, 40, 40, 21, 0})) << "the marks have worn off";

    game.Wait(1.2);
    Switch(THUNDER_BOLT, false);
    Shoot(*row[0]);
    EXPECT_EQ(damages(), (std::vector<float>{22, 40, 40, 21, 0}));
}

}  // namespace
}  // namespace redoubt
