/*
 * Checks the stat sheets of weapons and bots: their curves, prices, texts, separate levels and
 * typed lookup. Small sheets parsed from inline JSON give numbers that can be worked out by hand,
 * while the other tests use the real tables. Both kinds keep their levels in the GameDatas store,
 * so an upgrade through a sheet or a direct Set shows in the next read.
 */
#include "rules/RulesTest.h"
#include "rules/bots/BotCtrl.h"
#include "rules/weapons/UltimateWeaponCtrl.h"

namespace redoubt {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using WeaponRules = RulesTest;

TEST_F(WeaponRules, StatsAndPricesFollowTheirCurvesAtTheStoredLevels) {
    // Three numbers a, b, c stand for a * level * level + b * level + c. The quantity has a
    // levelMax of 0, so it can't be bought.
    const SO_UW_PassiveSlow weapon(Table::Parse(R"({"id": "ANTI_FORCE",
        "quantity": {"value": [0, 0, 1.9], "levelMax": 0},
        "durationBonus": {"value": [0, 0.25, 7], "cost": [1, 0, 0.5], "levelMax": 5},
        "slow": {"value": [0, 2.5, 0], "cost": [0, 10, 0], "levelMax": 6},
        "cooldown": {"value": [0, -0.5, 12.9], "cost": [0, 100, 0], "levelMax": 7}})",
                                                "test"));

    // At level 1 the duration is 0.25 + 7 = 7.25. The cooldown is -0.5 + 12.9 = 12.4, cut to 12,
    // and the quantity 1.9 is cut to 1.
    EXPECT_THAT(weapon.GetStatProperty(0), ElementsAre(1, 7.25, 2.5, 12));
    // The argument looks two levels ahead, to level 3: the slow is 3 * 2.5 = 7.5 and the cooldown
    // 11.4, cut to 11.
    EXPECT_THAT(weapon.GetStatProperty(2), ElementsAre(1, 7.75, 7.5, 11));
    EXPECT_THAT(weapon.OfferedStats(), ElementsAre(1, 2, 3));
    EXPECT_THAT(weapon.Description(), AllOf(HasSubstr("every 12s"), HasSubstr("for 7.25s")));

    weapon.GetActionUpgrade()[2]();
    EXPECT_EQ(weapon.GetCurrentSlowChange(), 5);
    // Slow is now at level 2 and costs 2 * 10 = 20. The duration's 1.5 is cut to 1, and the
    // quantity has no cost curve and gives 0.
    EXPECT_THAT(weapon.GetPrice(0), ElementsAre(0, 1, 20, 100));
    // Here the second argument is added to the value and is not a number of levels: 7.25 + 2 =
    // 9.25.
    EXPECT_EQ(weapon.GetStatText(1, 2), "9.25s");
}

TEST_F(WeaponRules, EveryStatOfEveryWeaponAndBotHasALevelOfItsOwn) {
    std::vector<const StatSheet*> sheets;
    for (const SO_UW_Base* weapon : Cfg().UWCtrl.datas.ultimateWeapons) sheets.push_back(weapon);
    for (const SO_Bot_Base* bot : Cfg().botCtrl.datas.bots.All()) sheets.push_back(bot);

    for (const StatSheet* sheet : sheets) {
        // All upgrades run before any level is checked. If two stats shared one stored level, it
        // would read 3 instead of 2.
        for (const auto& upgrade : sheet->GetActionUpgrade()) upgrade();
    }
    // A stat that is not for sale stays where it starts.
    for (const StatSheet* sheet : sheets) {
        for (std::size_t i = 0; i < sheet->Level().size(); ++i) {
            EXPECT_EQ(sheet->Level()[i], sheet->LevelMax()[i] > 0 ? 2 : 1) << sheet->Name() << " " << i;
        }
    }
}

TEST_F(WeaponRules, ChancesAreShownAsChances) {
    for (const UW_ID id : {UW_ID::THUNDER_BOLT, UW_ID::ANTI_FORCE}) {
        const SO_UW_Base& weapon = *Cfg().UWCtrl.datas.GetDataById(id);
        EXPECT_THAT(weapon.statName()[2], HasSubstr("chance"));
        EXPECT_THAT(weapon.GetStatText(2), testing::EndsWith("%"));
    }
}

TEST_F(WeaponRules, EachUnlockRaisesThePriceOfTheNext) {
    const UltimateWeaponCtrl& weapons = Cfg().UWCtrl;
    const Heard unlocked(EventID::OnUnlockUltimateWeapon);
    std::vector<int> prices;
    for (const UW_ID id : EnumValues<UW_ID>()) {
        // The price is noted before the unlock, so the first entry is the price with nothing
        // owned.
        prices.push_back(weapons.GetPriceUnlockUW());
        weapons.datas.GetDataById(id)->UnlockThisUW();
    }
    EXPECT_THAT(prices, ElementsAre(5, 50, 150, 300, 800, 1250, 1750));
    // The event carries the weapon's id as an int, sent once for each unlock and in enum order.
    EXPECT_THAT(unlocked.payloads, ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

TEST_F(WeaponRules, ARecordOfAnotherKindIsNotFound) {
    // The lookup yields a null pointer when the row exists but is of another type, so callers have
    // to check the result.
    EXPECT_NE(Cfg().UWCtrl.datas.GetDataById<SO_UW_Active>(UW_ID::SHOCKWAVE), nullptr);
    EXPECT_EQ(Cfg().UWCtrl.datas.GetDataById<SO_UW_Active>(UW_ID::THUNDER_BOLT), nullptr);
    EXPECT_NE(Cfg().botCtrl.datas.GetDataById<SO_Bot_Damage>(TypeBot::FireAircaft), nullptr);
    EXPECT_EQ(Cfg().botCtrl.datas.GetDataById<SO_Bot_Bonus>(TypeBot::FireAircaft), nullptr);
}

TEST_F(WeaponRules, ABotsStatsAreWholeAndShareOnePriceCurve) {
    const SO_Bot_Damage bot(Table::Parse(R"({"typeBot": "FireAircaft", "costBadges": [1, 0, 10],
        "duration": {"value": [0.9, 3, 4], "levelMax": 5},
        "coolDown": {"value": [0, 0, 20], "levelMax": 5},
        "range": {"value": [0, 0, -2.5], "levelMax": 5},
        "damageBonus": {"value": [0, 100, 0], "levelMax": 5},
        "damageReduction": {"value": [0, 0, 3], "levelMax": 5}})",
                                         "test"));
    GameDatas::SetLevelDamageBot(TypeBot::FireAircaft, 3);

    // Only the damage is at level 3. The duration 0.9 + 3 + 4 = 7.9 becomes 7, and the range -2.5
    // becomes -2, since fractions are cut toward zero.
    EXPECT_THAT(bot.GetStatProperty(0), ElementsAre(7, 20, -2, 300, 3));
    // One cost curve serves all stats, each at its own level: 1 + 10 = 11 at level 1 and 9 + 10 =
    // 19 at level 3.
    EXPECT_THAT(bot.GetPrice(0), ElementsAre(11, 11, 11, 19, 11));
    EXPECT_THAT(bot.GetFormat(), ElementsAre("s", "s", "", "", "%"));
    EXPECT_EQ(bot.GetStatText(3), "300");
    EXPECT_THAT(bot.Description(), AllOf(HasSubstr("300 damage"), HasSubstr("20s")));
}

}  // namespace

}  // namespace redoubt
