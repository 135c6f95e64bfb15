/*
 * Checks what each kind of bot does to the enemies or the gold in its circle. Own comes before
 * StartWorking, so that the battle starts with the bot unlocked and its timing fixed. The place
 * that StartWorking returns is the circle's centre, and enemies are put there or at a measured
 * distance from it.
 */
#include "battle/bots/BaseAircaft.h"
#include "support/BattleTest.h"

namespace redoubt {
namespace {

using enum TypeBot;

class BotsTest : public BattleTest {
protected:
    /// A bot that wanders for 3 s and works for 2, in a circle of radius 1.6.
    template <class Kind>
    static const Kind& Own(TypeBot type) {
        const Kind& bot = *GameActor::Cfg().botCtrl.datas.GetDataById<Kind>(type);
        FixSheetStat(bot.coolDown, 3);
        FixSheetStat(bot.duration, 2);
        FixSheetStat(bot.range, 69);
        GameDatas::BotChallengeUnlock(type);
        return bot;
    }

    static std::vector<BaseAircaft*> Bots() {
        return Scenes::Roots().front()->GetAllInChildren<BaseAircaft>();
    }
    static bool IsWorking() { return Bots().at(0)->Sibling<Collider>().IsLive(); }

    /// Starts the battle, and returns where the bot hovers once its circle is on.
    Vec2 StartWorking() {
        StartQuietBattle();
        // The wandering may run a little over its 3 s: the circle is still off at 3.5 s and must
        // be on within 0.4 s more.
        game.Wait(3.5);
        EXPECT_FALSE(IsWorking());
        EXPECT_TRUE(game.WaitUntil(IsWorking, 0.4));
        return Bots()[0]->node.position;
    }
};

TEST_F(BotsTest, TheFireBotHoversAndBurnsEachEnemyInItsCircleOnce) {
    FixSheetStat(Own<SO_Bot_Damage>(FireAircaft).damageBonus, 40);
    FixLab(IdSubjectType::FIRE_AIRCRAFT_BURN_STACK, 1);
    const Vec2 place = StartWorking();
    // 1.7 is beyond the radius of 1.6, so this enemy is reached through its own size; at 2.1 the
    // other no longer is.
    EnemyCtrl& inside = Place(place + Normalized(place) * 1.7f);
    EnemyCtrl& outside = Place(place + Normalized(place) * 2.1f);
    game.Wait(2.9);
    // A second burn would make 80.
    EXPECT_FLOAT_EQ(DamageTakenBy(inside), 40);
    EXPECT_EQ(DamageTakenBy(outside), 0);
    EXPECT_EQ(Bots()[0]->node.position, place);
    game.Wait(0.3);
    EXPECT_FALSE(IsWorking());
    EXPECT_NE(Bots()[0]->node.position, place);
}

TEST_F(BotsTest, TheThunderBotsStunOutlastsItsCircle) {
    FixSheetStat(Own<SO_Bot_Shock>(ThunderAircaft).shockChange, 101);
    EnemyCtrl& enemy = Place(StartWorking());
    // Outlasts the two seconds of work, so the stun read below no longer depends on the circle.
    game.Wait(4);
    EXPECT_GT(enemy.effects.StunLeft(), 490);
}

TEST_F(BotsTest, TheSupportBotsMarkMultipliesLaterHits) {
    FixSheetStat(Own<SO_Bot_Bonus>(SupportAircaft).bonus, 3);
    EnemyCtrl& enemy = Place(StartWorking());
    game.Wait(3);
    // 10 times the bonus of 3 gives the 30 expected.
    enemy.takeDamage.TakeDamage({10});
    EXPECT_FLOAT_EQ(DamageTakenBy(enemy), 30);
}

TEST_F(BotsTest, TheGoldenBotMultipliesGoldOnlyWhileItsCircleIsOn) {
    FixSheetStat(Own<SO_Bot_Bonus>(GoldenAircaft).bonus, 4);
    const Vec2 place = StartWorking();
    const auto bestGoldAfter = [&](double seconds) {
        for (int i = 0; i < 12; ++i) Place(place).data.goldDrop = 1;
        game.Wait(seconds);
        // The best of the kills is taken, so one that pays less does not decide the result.
        float best = 0;
        for (EnemyCtrl* enemy : Enemies()) {
            const float before = Battle().GoldInGame();
            Kill(*enemy);
            best = std::max(best, Battle().GoldInGame() - before);
        }
        return best;
    };
    EXPECT_EQ(bestGoldAfter(0.1), 4 * GameDatas::x_sum());
    EXPECT_EQ(bestGoldAfter(2.5), GameDatas::x_sum());
}

TEST_F(BotsTest, ABotBoughtInBattleJoinsAloneAndBotsOutliveTheTower) {
    Own<SO_Bot_Base>(GoldenAircaft);
    StartWorking();
    Own<SO_Bot_Base>(FireAircaft);
    FallAndRevive();
    game.Wait(1);
    // Two, not three: the revive must not add the first bot a second time.
    ASSERT_EQ(Bots().size(), 2u);
    EXPECT_EQ(Bots()[1]->node.Name(), "FireAircaft");
    // Looks at bot 0, the golden one, which must still be at work after the tower's fall.
    EXPECT_TRUE(IsWorking());
}

}  // namespace
}  // namespace redoubt
