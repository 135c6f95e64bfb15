/*
 * Plays battles wave by wave and checks which enemies appear, how strong they are and what is
 * recorded. A test starts a battle with StartBattle or StartArenaBattle, then either lets
 * ClearWave kill the wave as it comes or asks the spawner for enemies directly and reads their
 * stats. Some tests write wavePlaying themselves, because an enemy's strength follows the wave
 * that the battle holds when it is created. GoHome leaves for the menu between two battles of one
 * test, which separates what outlives a battle from what starts anew.
 */
#include <set>

#include "battle/enemies/EnemyCrowd.h"
#include "battle/waves/WaveRules.h"
#include "framework/time/TimeGame.h"
#include "rules/GameManager.h"
#include "rules/TutorialCues.h"
#include "support/BattleTest.h"
#include "support/EventRecorder.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum TypeMonster;

class WavesTest : public BattleTest {
protected:
    /// Kills each enemy of the running wave as it appears, and counts them by kind.
    std::map<TypeMonster, int> ClearWave() {
        // The number is kept from before the first kill, and its change is what ends the wait. The
        // poll then returns before it looks at any enemy, so those of the next wave are neither
        // counted nor killed.
        const int wave = Battle().wavePlaying;
        // The map is sorted by the enum's values, so a test has to list its pairs in that order,
        // and a kind that didn't come has no entry.
        std::map<TypeMonster, int> kinds;
        const auto isCleared = [&] {
            if (Battle().wavePlaying != wave) return true;
            for (EnemyCtrl* enemy : Enemies()) {
                ++kinds[enemy->data.typeMonster];
                Kill(*enemy);
            }
            return false;
        };
        EXPECT_TRUE(game.WaitUntil(isCleared, 60));
        return kinds;
    }

    void GoHome() {
        TimeGame::SetPause(false);
        Scenes::Load("GameMenu");
        WaitForScene("GameMenu");
    }
};

TEST_F(WavesTest, AWaveHoldsWhatItsRowSaysAndTheNextFollowsWhenItIsCleared) {
    StartBattle();
    EXPECT_THAT(ClearWave(), ElementsAre(Pair(Normal, 19), Pair(Fast, 1)));
    EXPECT_EQ(GameDatas::GetHighestWaveInWorld(0), 1);
    EXPECT_EQ(Battle().wavePlaying, 2);
    EXPECT_NEAR(glm::length(Enemies().at(0)->node.position), 8, 0.05);

    GoHome();
    StartBattle(10);
    EXPECT_TRUE(Enemies().at(0)->takeDamage.isBoss());
    EXPECT_THAT(ClearWave(), ElementsAre(Pair(Normal, 23), Pair(Fast, 1), Pair(Tank, 1), Pair(Boss, 1)));
}

// Wave 40 holds 50 + 4 + 4 + 1 + 1 = 60 enemies. A fresh battle afterwards counts 35, where the
// first wave had 19 + 1 = 20 in the test above, so the crowding outlasts the battle that brought
// it.
TEST_F(WavesTest, FromTheFirstWave40OnEveryBattleIsMoreCrowded) {
    StartBattle(40);
    EXPECT_THAT(ClearWave(),
                ElementsAre(Pair(Normal, 50), Pair(Fast, 4), Pair(Tank, 4), Pair(Ranged, 1), Pair(Boss, 1)));
    GoHome();
    StartBattle();
    EXPECT_EQ(Spawner().CountEnemies(), 35);
}

TEST_F(WavesTest, EnemiesGrowWithTheWaveTheWorldAndTheirKind) {
    // A kind scales the health that Normal has in the same world and wave: at wave 1 a Tank has
    // 0.8225 * 5 = 4.1125 and a Fast 0.616875, both with unchanged damage. The reach is 0.6 unless
    // a row sets it, as Ranged does with 1.5.
    const struct {
        int world, wave;
        TypeMonster kind;
        float health, damage, speed, reach = 0.6f;
    } cases[] = {
        {0, 1, Normal, 0.8225f, 0.43785f, 1},
        {0, 100, Normal, 347.0f, 81.88f, 1.21f},
        {0, 1, Fast, 0.8225f * 0.75f, 0.43785f, 2},
        {0, 1, Tank, 0.8225f * 5, 0.43785f, 0.5f},
        {0, 1, Ranged, 0.8225f * 0.6f, 0.43785f, 1, 3 * 0.5f},
        {1, 1, Normal, 16.2855f, 8.66943f, 1},
        {12, 2, Normal, 1.0579e+08f, 4.6577e+07f, 1},
    };
    for (const auto& c : cases) {
        // StartBattle takes the wave first, while the rows list the world first.
        StartBattle(c.wave, c.world);
        const EnemyData& enemy = Spawner().CreateEnemy(c.kind);
        // Ratios are compared because the healths run from about 0.5 to 1e8, where no single
        // absolute tolerance would fit.
        EXPECT_NEAR(enemy.maxHP() / c.health, 1, 1e-3) << c.world << " " << c.wave << " " << enemy.maxHP();
        EXPECT_NEAR(enemy.damage() / c.damage, 1, 1e-3) << c.world << " " << c.wave << " " << enemy.damage();
        EXPECT_FLOAT_EQ(enemy.spdMove(), c.speed);
        EXPECT_FLOAT_EQ(enemy.attackRange(), c.reach) << EnumName(c.kind);
        GoHome();
    }
}

TEST_F(WavesTest, ALaterSpawnGrowsTheLivingCopiesOfItsTemplateInProportion) {
    StartBattle(5);
    HoldFire();
    EnemyData& early = Spawner().CreateEnemy(Normal);
    const float earlyMaximum = early.maxHP();
    // Half health makes the proportion visible: when the later spawn raises the maximum, the
    // current health has to rise with it to stay at 0.5.
    early.SetHpCurrent(earlyMaximum / 2);
    Battle().wavePlaying = 50;
    const EnemyData& late = Spawner().CreateEnemy(Normal);
    EXPECT_GT(late.maxHP(), earlyMaximum);
    EXPECT_EQ(early.maxHP(), late.maxHP());
    EXPECT_FLOAT_EQ(early.hpCurrent() / early.maxHP(), 0.5f);
}

TEST_F(WavesTest, BossesBuildOnEachOtherWithinABattleButNotAcrossBattles) {
    StartBattle(10);
    EnemyCtrl& first = *Enemies().at(0);
    const float health = first.data.maxHP(), damage = first.data.damage();
    Kill(first);
    constexpr float kGrowthAtWave10 = 5.686f;
    // The second boss adds to the first one's health instead of starting over: it loses 1 and
    // gains 5.686, so it has 4.686 more.
    EXPECT_NEAR(Spawner().CreateBoss().maxHP(), health - 1 + kGrowthAtWave10, 0.01);

    GoHome();
    StartBattle(10);
    // Exact equality with the first battle's boss leaves no room for growth carried over from the
    // second one.
    EXPECT_EQ(Enemies().at(0)->data.maxHP(), health);
    EXPECT_EQ(Enemies().at(0)->data.damage(), damage);
}

TEST_F(WavesTest, EveryWorldAndRankSpawnsAllItsKindsAndLaterWorldsTheSpecialOnes) {
    const auto meetEveryone = [] {
        Spawner().CreateBoss();
        // Only four kinds are asked for besides the boss, so the further four of later worlds must
        // come in their place. Thirty rounds give each of them many chances to turn up.
        for (int i = 0; i < 30; ++i) {
            for (const TypeMonster kind : {Normal, Fast, Tank, Ranged}) Spawner().CreateEnemy(kind);
        }
        std::set<TypeMonster> met;
        for (const EnemyCtrl* enemy : Enemies()) met.insert(enemy->Kind());
        return met.size();
    };
    for (const WorldType world : EnumValues<WorldType>()) {
        StartBattle(1, static_cast<int>(world));
        EXPECT_EQ(meetEveryone(), world == WorldType::WORLD1 ? 5 : 9) << EnumName(world);
        GoHome();
    }
    for (const TypeRank rank : EnumValues<TypeRank>()) {
        StartArenaBattle(rank);
        EXPECT_EQ(meetEveryone(), 5) << EnumName(rank);
        GoHome();
    }
}

TEST_F(WavesTest, SpawnsQuickenWithTheWaveAndStandStillInAPause) {
    EXPECT_NEAR(WaveRules::SpawnDelay(10), 0.417, 0.001);
    EXPECT_EQ(WaveRules::GetSpeedModifier(2), 1.2f);

    StartBattle(2000);
    TimeGame::SetPause(true);
    const std::size_t spawned = Enemies().size();
    game.Wait(1);
    EXPECT_EQ(Enemies().size(), spawned);
}

TEST_F(WavesTest, ArenaEnemiesGrowWithTheRankTheWaveAndTheirKind) {
    // The world counts only from 9 on: worlds 0 and 8 share 986.658 health at wave 10, and world 9
    // has 1008.773. The damage differs by just 0.4%, which the tolerance of 0.01% still tells
    // apart.
    const struct {
        int world, wave;
        TypeMonster kind;
        float health, damage;
    } cases[] = {
        {0, 1, Normal, 9.05f, 8.835f},
        {0, 10, Normal, 986.658f, 629.214f},
        {0, 1, Tank, 9.05f * 5, 8.835f},
        {0, 1, Fast, 9.05f * 0.75f, 8.835f},
        {8, 10, Normal, 986.658f, 629.214f},
        {9, 10, Normal, 1008.773f, 631.947f},
        {9, 10, Ranged, 1008.773f * 0.6f, 631.947f},
    };
    for (const auto& c : cases) {
        GameDatas::CurrentWorld.Set(c.world);
        StartArenaBattle(TypeRank::Recruit);
        // The arena is started by rank alone, so the wave is set afterwards, yet before the enemy
        // is created.
        Battle().wavePlaying = c.wave;
        const EnemyData& enemy = Spawner().CreateEnemy(c.kind);
        EXPECT_NEAR(enemy.maxHP() / c.health, 1, 1e-4) << c.world << " " << c.wave << " " << EnumName(c.kind);
        EXPECT_NEAR(enemy.damage() / c.damage, 1, 1e-4)
            << c.world << " " << c.wave << " " << EnumName(c.kind);
        GoHome();
    }
}

TEST_F(WavesTest, TheArenaHasItsOwnGrowthSilverAndRecord) {
    StartArenaBattle(TypeRank::Private);
    EXPECT_NEAR(Spawner().CreateEnemy(Normal).maxHP(), 3168, 1);
    ClearWave();
    EXPECT_EQ(GameDatas::GetHighestWaveInRank(TypeRank::Private), 1);
    EXPECT_EQ(GameDatas::GetHighestWaveInWorld(0), 0);

    // A double holds the largest int, 2147483647, exactly, while a float would round it up. Wave
    // 2000 shows that the silver stops there instead of overflowing.
    constexpr double kMost = std::numeric_limits<int>::max();
    for (const auto& [wave, silver] :
         {std::pair{19, 2.0}, {40, 4}, {99, 16}, {100, 25}, {300, 18224}, {2000, kMost}}) {
        Battle().wavePlaying = wave;
        EXPECT_EQ(Spawner().CreateEnemy(Normal).sliverDrop, silver) << wave;
    }
}

// Makes itself the receiver of the cues on construction, so it has to exist before the battle
// starts. The two empty overrides keep their cues out of the log.
struct CueLog : TutorialCues {
    CueLog() { Instances<TutorialCues>::Choose(this); }

    void StartTutorial_buildBase() override { cues.push_back("start"); }
    void StartTutorial_buildBase1() override { cues.push_back("kill"); }
    void StartTutorial_buildBase2() override { cues.push_back("aim"); }
    void StartTutorial_UpgradeGoldForever() override {}
    void StartTutorialLab() override {}

    std::vector<std::string> cues;
};

TEST_F(WavesTest, TheTutorialIsCuedOnceForEachOfItsMoments) {
    GameDatas::IsTut_Play.Set(true);
    GameDatas::IsTut_0_Upgrade.Set(false);
    GameDatas::isTutBuildPhase2.Set(false);
    const CueLog tutorial;
    for (int battle = 0; battle < 2; ++battle) {
        StartBattle(3);
        ClearWave();
        // The log isn't emptied between the battles, so the same three cues after the second one
        // prove that none was repeated.
        EXPECT_THAT(tutorial.cues, ElementsAre("start", "kill", "aim"));
        GoHome();
    }
}

}  // namespace
}  // namespace redoubt
