/*
 * Tests the weapons that work beside the gun: bombs, the impulse wave, the kill beam and the
 * satellites. Stats are mostly fixed before the battle starts, then the tests wait out cooldowns
 * and check damage, position or how many objects are in use. Many waits sit just before or just
 * after the moment something is due, so a change to a cooldown or duration moves them too.
 */
#include "framework/events/EventDispatcher.h"
#include "framework/time/TimeGame.h"
#include "support/BattleTest.h"

namespace redoubt {
namespace {

using enum UpgraderID;

class ModulesTest : public BattleTest {
protected:
    static EnemyCtrl& PlaceBoss(Vec2 position) { return Place(position, 1000, PoolTag::BOSS0); }
    static Node& Beam(std::string_view name = "killBeam") { return Tower().Find(name); }
};

TEST_F(ModulesTest, BombsLieInWaitThenBlastTheirAreaAndAreReplaced) {
    FixStat(bomb_number, 2);
    FixStat(bomb_damage, 50);
    FixStat(bomb_area, 9);
    FixCard(CardID::RARE_BOMB_RANGE, 100);
    FixCard(CardID::COMMON_DAMAGE, 20);
    FixCard(CardID::DIVINE_BOMB_SLOW, 30);
    StartQuietBattle();
    game.Wait(15);
    ASSERT_EQ(InUse(PoolTag::BOMB).size(), 2u);
    for (const Node* bomb : InUse(PoolTag::BOMB)) EXPECT_NEAR(glm::length(bomb->position), 1.8, 1.21);

    // Moves one waiting bomb away from the tower and keeps the spot, so that the distances to the
    // enemies are known: 1.9 lies inside the blast and 2.6 outside.
    const Vec2 mine = InUse(PoolTag::BOMB)[0]->position = {6, 0};
    EnemyCtrl& near = Place(mine + Vec2{1.9f, 0});
    EnemyCtrl& far = Place(mine + Vec2{0, 2.6f});
    Place(mine);
    // Two enemies touch the bomb at the same moment. If each set it off, the neighbour would take
    // 36 instead of 18.
    Place(mine);
    game.Wait(0.1);
    EXPECT_FLOAT_EQ(DamageTakenBy(near), 18) << "two enemies set it off once";
    EXPECT_EQ(near.effects.slowPower(), 30);
    EXPECT_EQ(DamageTakenBy(far), 0);
    EXPECT_EQ(InUse(PoolTag::BOMB).size(), 1u);
    game.Wait(10);
    EXPECT_EQ(InUse(PoolTag::BOMB).size(), 2u);
}

TEST_F(ModulesTest, TheImpulseWavePushesAllButBossesOnRealTime) {
    FixStat(impulse_wave_size, 2);
    FixStat(impulse_wave_frequency, 3);
    StartQuietBattle();
    EnemyCtrl& enemy = Place({1.5f, 0});
    EnemyCtrl& boss = PlaceBoss({-1.5f, 0});
    TimeGame::SetPause(true);
    // The pause is longer than the frequency of 3, and the next 2.5 seconds hold 12.5 of game time
    // at speed 5. Neither may bring the wave forward: it comes when 3 unpaused real seconds have
    // passed, within the last wait.
    game.Wait(3.2);
    TimeGame::SetPause(false);
    TimeGame::SetTimeGameplay(5);
    game.Wait(2.5);
    EXPECT_EQ(enemy.node.position.x, 1.5f);
    game.Wait(1.5);
    EXPECT_NEAR(enemy.node.position.x, 3.3, 0.2);
    EXPECT_EQ(boss.node.position.x, -1.5f);
}

TEST_F(ModulesTest, TheKillBeamHurtsOnceAPassAndAPurchaseRestartsItsCooldown) {
    FixStat(kill_beam_damage, 250);
    FixStat(kill_beam_cooldown, 2);
    FixStat(kill_beam_duration, 3);
    StartQuietBattle();
    EnemyCtrl& swept = Place({0, 5});
    EnemyCtrl& missed = Place({4, -4});
    // Cooldown 2 and duration 3 make 5, so by 6 one pass is over. The beam does 250 percent of 10,
    // which is 25, and touching the enemy for several frames must not repeat it.
    game.Wait(6);
    EXPECT_FLOAT_EQ(DamageTakenBy(swept), 25);
    EXPECT_EQ(DamageTakenBy(missed), 0);
    EXPECT_FALSE(Beam().IsActive());

    FixLab(IdSubjectType::DOUBLE_KILL_BEAM, 10000);
    game.Wait(1.5);
    EXPECT_TRUE(Beam().IsActive() && Beam("killBeam2").IsActive());
    // The purchase cuts short a pass that would otherwise have gone on for 3 seconds, and the full
    // cooldown of 2 starts anew: nothing at 1.9, the beam again at 2.1. The upgrade bought has
    // nothing to do with the beam.
    EventDispatcher::PostEvent(EventID::OnUpgradeInGame, attack_damage);
    game.Wait(1.9);
    EXPECT_FALSE(Beam().IsActive() || Beam("killBeam2").IsActive());
    game.Wait(0.2);
    EXPECT_TRUE(Beam().IsActive());
}

TEST_F(ModulesTest, SatellitesCrashStunAndAreReplaced) {
    FixStat(satellite_number, 3);
    FixStat(satellite_damage, 100);
    FixStat(satellite_stun_time, 150);
    StartQuietBattle();
    game.Wait(6);
    ASSERT_EQ(InUse(PoolTag::SATELLITE).size(), 3u);

    ASSERT_TRUE(game.WaitUntil([] { return glm::length(InUse(PoolTag::SATELLITE)[0]->position) > 3; }, 4));
    // The enemy is put right on a satellite, so a single frame is enough for the crash. The stun
    // stat is in hundredths, 150 for 1.5 seconds, and the satellite is used up until a new one
    // replaces it.
    EnemyCtrl& enemy = Place(InUse(PoolTag::SATELLITE)[0]->position);
    game.Wait(GameDriver::kFrame);
    EXPECT_FLOAT_EQ(DamageTakenBy(enemy), 20);
    EXPECT_NEAR(enemy.effects.StunLeft(), 1.5, 0.05);
    EXPECT_EQ(InUse(PoolTag::SATELLITE).size(), 2u);
    Kill(enemy);
    game.Wait(5);
    EXPECT_EQ(InUse(PoolTag::SATELLITE).size(), 3u);
}

TEST_F(ModulesTest, ASmartSatelliteDivesAtABossAndOrbitsAgainIfItIsGone) {
    FixStat(satellite_number, 1);
    FixStat(satellite_damage, 100);
    StartQuietBattle();
    EnemyCtrl& ignored = PlaceBoss({5.2f, 0});
    game.Wait(20);
    EXPECT_EQ(DamageTakenBy(ignored), 0);
    Kill(ignored);

    FixCard(CardID::RARE_SATELLI_SMART, 50);
    const Node& satellite = *InUse(PoolTag::SATELLITE).at(0);
    // The target vanishes in two ways, by dying or by being carried far out of reach, and the same
    // satellite must return to its orbit both times.
    for (const bool dies : {true, false}) {
        // Beside its orbit, so that a diving satellite faces across it rather than away from the tower.
        const Vec2 aside = Direction(AngleOf(satellite.position) + 90) * 1.5f;
        EnemyCtrl& boss = PlaceBoss(satellite.position + aside);
        game.Wait(0.05);
        // The remainder brings a difference of angles into -180 to 180, so that 359 and 1 degrees
        // count as 2 apart.
        EXPECT_NEAR(
            std::remainder(satellite.rotation - AngleOf(boss.node.position - satellite.position), 360), 0, 5)
            << dies;
        if (dies) {
            Kill(boss);
        } else {
            boss.node.position = Normalized(satellite.position) * 20.0f;
        }
        game.Wait(1);
        // Measured after a second for the way back. A quarter turn in the next second shows that
        // the satellite is circling again.
        const float angle = AngleOf(satellite.position);
        game.Wait(1);
        EXPECT_NEAR(std::remainder(AngleOf(satellite.position) - angle, 360), 90, 10) << dies;
        // A boss that is still alive could draw the satellite away in the dive below.
        if (!dies) Kill(boss);
    }

    EnemyCtrl& boss = PlaceBoss(satellite.position + Normalized(satellite.position) * 2.5f);
    game.Wait(0.5);
    // The plain crash of 20 with the card's 50 percent on top.
    EXPECT_FLOAT_EQ(DamageTakenBy(boss), 30);
}

TEST_F(ModulesTest, BombsAndSatellitesComeAgainAfterARevive) {
    StartQuietBattle();
    game.Wait(4);
    // Neither stat has been bought yet, so nothing may appear. Buying them only after the revive
    // shows that both modules are still running then.
    EXPECT_TRUE(InUse(PoolTag::BOMB).empty() && InUse(PoolTag::SATELLITE).empty());

    FallAndRevive();
    FixStat(bomb_number, 2);
    FixStat(satellite_number, 2);
    game.Wait(12);
    EXPECT_EQ(InUse(PoolTag::BOMB).size(), 2u);
    EXPECT_EQ(InUse(PoolTag::SATELLITE).size(), 2u);
}

}  // namespace
}  // namespace redoubt
