/*
 * Checks the arithmetic of workshop stats and prices, and how clusters gate them. The curve and
 * price tests build a stat in place with simple coefficients, so that whatever differs from the
 * plain polynomial comes from the rule under test. The last two go through the controller, where
 * workshop levels, battle levels, the lab and the unlocked cluster meet.
 */
#include <limits>

#include "rules/RulesTest.h"

namespace redoubt {
namespace {

using enum UpgraderID;
using WorkshopRules = RulesTest;

TEST_F(WorkshopRules, FourValueCurvesSteepenWithTheLevel) {
    const struct {
        UpgraderID id;
        int level;
        float value;
    } cases[] = {
        {attack_damage, 0, 0},        {attack_damage, 4, 4},  {attack_damage, 5, 6},
        {attack_damage, 50, 332.5f},  {health, 50, 7190},     {generation, 50, 1750.7f},
        {damage_reduce, 50, 170.14f}, {attack_speed, 50, 50},
    };
    for (const auto& [id, level, value] : cases) {
        // These coefficients make the plain curve equal to the level itself, so any excess is the
        // added steepness. Attack damage is still 4 at level 4 but 6 at level 5, while attack
        // speed stays at 50 for level 50.
        const SO_UpgradeInforData stat{.upgraderID = id, .property = {0, 1, 0}};
        EXPECT_EQ(stat.GetProperty(level), value) << EnumName(id) << " at " << level;
    }
}

TEST_F(WorkshopRules, GoldPricesStepUpAndTakeTheirGroupsDiscount) {
    FixLab(IdSubjectType::UPGRADE_ATTACK_DISCOUNT, 10);
    FixLab(IdSubjectType::UPGRADE_DEFENSE_DISCOUNT, 50);
    FixLab(IdSubjectType::UPGRADE_GOLD_DISCOUNT, 25);
    const struct {
        UpgraderGroupID group;
        UpgraderID id;
        int level, price;
    } cases[] = {
        {UpgraderGroupID::ATTACK, attack_damage, 30, 1621},
        {UpgraderGroupID::ATTACK, attack_damage, 0, 90},
        {UpgraderGroupID::DEFENSE, health, 30, 901},
        {UpgraderGroupID::DEFENSE, damage_reduce, 30, 650},
        {UpgraderGroupID::RESOURCE, coin_per_wave, 30, 1351},
        {UpgraderGroupID::SATELLITE, bomb_area, 30, 1802},
        {UpgraderGroupID::SATELLITE, bomb_area, 50, 5977},
    };
    for (const auto& [group, id, level, price] : cases) {
        const SO_UpgradeInforData stat{.upgraderGroupID = group,
                                       .upgraderID = id,
                                       .price_base = {1, 10, 100},
                                       .price_ingame = {1, 10, 100.9f}};
        // The plain curve gives 900 + 300 + 100 = 1300 at level 30. Bomb area, with no discount
        // here, costs 1802 because of the steps; half of that is 901 for health, while
        // damage_reduce takes no steps and costs 650. Fractions are cut after the discount.
        EXPECT_EQ(stat.GetPriceItemUpgradeBase(level), price) << EnumName(id) << " at " << level;
        // The price in battle takes neither steps nor discounts: 1300.9 is only cut to 1300.
        EXPECT_EQ(stat.GetPriceItemUpgradeInGame(30), 1300);
    }
}

TEST_F(WorkshopRules, APriceBeyondCountingIsTheLargestInteger) {
    FixLab(IdSubjectType::UPGRADE_ATTACK_DISCOUNT, 10);
    using Float = std::numeric_limits<float>;
    // Converting NaN or a float beyond the range of int is undefined in C++, so the price has to
    // be settled before the conversion. Huge negative amounts also give the largest integer, so
    // they can't turn into a free or negative price.
    for (const float amount : {1e12f, -1e12f, Float::infinity(), -Float::infinity(), Float::quiet_NaN()}) {
        const SO_UpgradeInforData stat{.price_base = {0, 0, amount}, .price_ingame = {0, 0, amount}};
        EXPECT_EQ(stat.GetPriceItemUpgradeBase(1), std::numeric_limits<int>::max()) << amount;
        EXPECT_EQ(stat.GetPriceItemUpgradeInGame(1), std::numeric_limits<int>::max()) << amount;
    }
}

TEST_F(WorkshopRules, AStatInPlayAddsBattleLevelsAndTheLabAndNeedsItsCluster) {
    UpgradeInforCtrl& workshop = Cfg().upgraderCtrl;
    // With this curve each level is worth 10, which makes the sums below easy to follow.
    Edit(workshop.GetData(bomb_damage)).property = {0, 10, 0};
    GameDatas::SetLevelUpgraderInforTower(bomb_damage, 6);
    // The listener has to exist before the level is set, as it only hears events sent from then
    // on.
    const Heard bought(EventID::UpgraderTowerInGame);
    workshop.SetLevelUpgraderIngame(bomb_damage, 2);

    EXPECT_THAT(bought.payloads, testing::ElementsAre(static_cast<int>(bomb_damage)));
    // The locked cluster holds the stat in play at 0, while GetStatBase still gives 6 * 10 = 60
    // for the workshop levels alone.
    EXPECT_EQ(workshop.GetStatCurrent(bomb_damage), 0);
    EXPECT_EQ(workshop.GetStatBase(bomb_damage), 60);

    GameDatas::UnlockClusterUpgrader(UpgraderCategory::WORKSHOP_GROUND_MINES);
    // Battle levels add to workshop levels before the curve is read: (6 + 2) * 10 = 80. The lab's
    // 50 percent then raises the result to 120, and without the battle levels 60 becomes 90.
    EXPECT_EQ(workshop.GetStatCurrent(bomb_damage), 80);
    FixLab(IdSubjectType::BOMB_DAMAGE, 50);
    EXPECT_EQ(workshop.GetStatCurrent(bomb_damage), 120);
    workshop.ResetDictInGame();
    EXPECT_EQ(workshop.GetStatCurrent(bomb_damage), 90);
}

TEST_F(WorkshopRules, AClusterIsFoundOnlyInItsOwnTab) {
    const UpgradeInforCtrl& workshop = Cfg().upgraderCtrl;
    const SO_UpgradeData& tab = workshop.UpgradeManager().GetUpgradeDataByKey(UpgraderGroupID::SATELLITE);
    const UpgraderCategory first = tab.GetSingleUpgradeByLevelUnlock(1)->upgraderCategory;

    EXPECT_GT(workshop.GetPriceUnlockGroup(UpgraderGroupID::SATELLITE, first), 0);
    // Asking in the wrong tab is not an error: the price is 0 and the record is null, so callers
    // must not take a price of 0 for a free cluster.
    EXPECT_EQ(workshop.GetPriceUnlockGroup(UpgraderGroupID::ATTACK, first), 0);
    EXPECT_EQ(workshop.GetLevelUpgradeByGroup(UpgraderGroupID::ATTACK, first), nullptr);
    // One level past the last cluster has no entry, and the lookup answers with null.
    EXPECT_EQ(tab.GetSingleUpgradeByLevelUnlock(workshop.GetLevelMaxGroup(UpgraderGroupID::SATELLITE) + 1),
              nullptr);
}

}  // namespace

}  // namespace redoubt
