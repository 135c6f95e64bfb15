/*
 * Holds the shipped tables to limits that tuning must not break: chances, discounts, cooldowns,
 * prices, units, texts and pictures. Several tests first raise the player to the maximum with
 * RaiseEverything and then read values through the short helpers of the fixture, which go through
 * the same controllers as the other rule tests. Others overwrite the store with absurd levels, or
 * load a table whose text has been altered and look at the error. Failures print the name of the
 * row at fault, so most checks run inside loops over whole tables.
 */
#include <algorithm>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Text.h"
#include "framework/language/LanguageManager.h"
#include "menu/cards/CardShopTable.h"
#include "rules/RulesTest.h"
#include "rules/bots/BotCtrl.h"
#include "rules/songs/ThemeSongSO.h"
#include "rules/weapons/UltimateWeaponCtrl.h"

namespace redoubt {
namespace {

using enum UpgraderID;
using enum IdSubjectType;
using testing::HasSubstr;

/// What the authored numbers and texts must keep to, however they are tuned.
class RuleTables : public RulesTest {
protected:
    /// Everything owned, equipped and at its last level; each stat also has all the levels that a battle can
    /// add.
    void RaiseEverything() {
        // A stat whose cluster is locked reads 0 from GetStatCurrent. Without this step the upper
        // limits below would hold for such stats without testing anything.
        for (const UpgraderCategory cluster : EnumValues<UpgraderCategory>())
            GameDatas::UnlockClusterUpgrader(cluster);
        for (const SO_UpgradeInforData* stat : stats) {
            GameDatas::SetLevelUpgraderInforTower(stat->upgraderID, stat->maxLevel);
            // Battle levels count on top of the workshop levels, so this takes each stat to twice
            // its maxLevel, the furthest that the limits are checked at.
            Cfg().upgraderCtrl.SetLevelUpgraderIngame(stat->upgraderID, stat->maxLevel);
        }
        for (const Subject_SO* subject : subjects) {
            GameDatas::UnlockClusterLabInfor(subject->labCategory);
            GameDatas::SetLevelSubjectLab(subject->id, subject->levelMax);
        }
        for (const Card_SO* card : cards) {
            GameDatas::UnlockCard(card->id);
            GameDatas::SetCardEquiped(card->id);
            while (!card->isMaxLevel()) card->Upgrade();
        }
        for (const TypeRelic relic : EnumValues<TypeRelic>()) GameDatas::SetRelicEquiped(relic);
        for (const StatSheet* sheet : Sheets()) {
            // Only stats for sale are raised. Each action buys one level, and Level() is read
            // afresh on every pass, so the loop ends when the stored level reaches the maximum.
            for (const int i : sheet->OfferedStats()) {
                while (sheet->Level()[i] < sheet->LevelMax()[i]) sheet->GetActionUpgrade()[i]();
            }
        }
    }

    // Weapons and bots share the StatSheet interface, so one list serves the checks that don't
    // care which of the two they have. The pointers refer to the controllers' own rows; nothing is
    // copied.
    static std::vector<const StatSheet*> Sheets() {
        const auto& weapons = Cfg().UWCtrl.datas.ultimateWeapons;
        std::vector<const StatSheet*> sheets(weapons.begin(), weapons.end());
        for (const SO_Bot_Base* bot : Cfg().botCtrl.datas.bots.All()) sheets.push_back(bot);
        return sheets;
    }

    static float Stat(UpgraderID id) { return Cfg().upgraderCtrl.GetStatCurrent(id); }
    static float Lab(IdSubjectType id) { return Cfg().labCtrl.GetCurrentProperty(id); }
    static float Card(CardID id) { return Cfg().cardCtrl.GetCurrentStat(id); }
    static float Relic(BonusTypeRelic kind, float value) {
        return Cfg().relicsCtrl.PercentRelic(kind, value);
    }
    static const SO_Bot_Base& Bot(TypeBot type) { return Cfg().botCtrl.datas.bots[type]; }

    // These are filled after the RulesTest constructor has created the ConfigManager, which Cfg()
    // needs. All() also includes the rows that are not offered to the player, so those are held to
    // the same limits.
    const UpgradeInforList stats = Cfg().upgraderCtrl.UpgradeInforManager().upgradeInforDicts.All();
    const SubjectList subjects = Cfg().labCtrl.LapManager().subjects.All();
    const CardList cards = Cfg().cardCtrl.so_CardManager.cardInforDataDict.All();
};

TEST_F(RuleTables, AtEveryMaximumNoChancePassesCertainty) {
    RaiseEverything();
    for (const UpgraderID id : {slow_chance, double_shot_chance, multi_shot_chance, bounce_shot_chance,
                                stun_chance, knockback_chance, corpse_explosion_percent, free_attack_upgrade,
                                free_deffense_upgrade, free_resource_upgrade}) {
        EXPECT_LE(Stat(id), 100) << EnumName(id);
    }
    // The card adds whole points to the stat: a stat of 80 with a card of 20 is exactly 100 and
    // still passes.
    EXPECT_LE(Stat(critical_shot_chance) + Card(CardID::DIVINE_CRITICAL_CHANCE), 100);
    // The lab's value is divided by 100 before it is added, so 50 from the lab counts as 0.5 here.
    EXPECT_LE(Stat(lifebox_change) + Lab(LIFEBOX_CHANGE) / 100, 100);
    // A relic multiplies where a card adds: a stat of 90 with relics worth 12 percent comes to
    // 100.8 and would fail.
    EXPECT_LE(Relic(BonusTypeRelic::DefenseResistance, Stat(damage_return_chance)), 100);
    for (const StatSheet* sheet : Sheets()) {
        for (const int i : sheet->OfferedStats()) {
            if (sheet->GetFormat()[i] != "%") continue;
            // The argument 0 asks for the values at the current level, not some levels ahead. The
            // lab's bonus is added to each percentage in turn, whichever stat it is, so each one
            // must leave room for it.
            EXPECT_LE(sheet->GetStatProperty(0)[i] + Lab(THUNDER_STUN_CHANCE), 100) << sheet->Name();
        }
    }
}

TEST_F(RuleTables, AtEveryMaximumNoDiscountOrDefenseIsTotal) {
    RaiseEverything();
    // The comparison is strict here, unlike for chances: a reduction of 100 percent would leave
    // nothing of what it reduces.
    EXPECT_LT(Stat(damage_resistance), 100);
    EXPECT_LT(Stat(slow_power), 100);
    // The relics' percent is applied to the stat's value, so the product has to stay below 100 and
    // not just the stat.
    EXPECT_LT(Relic(BonusTypeRelic::DefenseResistance, Stat(dodge_chance)), 100);
    EXPECT_LT(Relic(BonusTypeRelic::Coins, Stat(dead_hit_chance)), 100);
    EXPECT_GT(Lab(ANTI_FORCE_REDUCTION), -0.5f);
    for (const CardID id :
         {CardID::COMMON_SPAWN_FASTER, CardID::EPIC_FREEZE_AREA, CardID::DIVINE_BOMB_SLOW}) {
        EXPECT_LT(Card(id), 100) << EnumName(id);
    }
}

TEST_F(RuleTables, AtEveryMaximumNoCooldownPriceOrResearchTimeIsZero) {
    RaiseEverything();
    for (const UpgraderID id : {shield_spawn_time, impulse_wave_frequency, kill_beam_cooldown}) {
        EXPECT_GT(Stat(id), 0) << EnumName(id);
    }
    for (const StatSheet* sheet : Sheets()) {
        // The limit covers all offered stats, because a curve that falls with the level could
        // reach 0 at its end.
        for (const int i : sheet->OfferedStats()) EXPECT_GT(sheet->GetStatProperty(0)[i], 0) << sheet->Name();
    }
    // The lab's value is added, so a lab that shortens the cooldown holds a negative number. At
    // full research this sum is the shortest cooldown of the bot.
    EXPECT_GT(Bot(TypeBot::FireAircaft).GetCurrentCoolDown() + Lab(FIRE_AIRCRAFT_COOLDOWN), 0);
    EXPECT_GT(Bot(TypeBot::GoldenAircaft).GetCurrentCoolDown() + Lab(GOLDEN_AIRCRAFT_COOLDOWN), 0);
    EXPECT_GT(Bot(TypeBot::SupportAircaft).GetCurrentCoolDown() + Lab(SUPPORT_AIRCRAFT_COOLDOWN), 0);

    // The two discounts add up as percents: 30 from the stat and 20 from the card leave a share of
    // 0.5.
    const float shareToPay = 1 - (Stat(discount_of_coin_price) + Card(CardID::EPIC_REDUCE_PRICE)) / 100;
    for (const SO_UpgradeInforData* stat : stats) {
        // Each level is tried, since nothing here says that the lowest price is at the first one.
        // The prices are read with the labs at their maximum, so the group discounts are already
        // in them.
        for (int level = 1; level <= stat->maxLevel; ++level) {
            const int cheapest =
                std::min(stat->GetPriceItemUpgradeBase(level), stat->GetPriceItemUpgradeInGame(level));
            // At least 1 must remain to pay: with a share of 0.5 a price of 2 just passes and a
            // price of 1 fails. ASSERT ends the test at the first failure, so the lab checks below
            // don't run then.
            ASSERT_GE(shareToPay * cheapest, 1) << stat->TextID << " at " << level;
        }
    }
    for (const Subject_SO* subject : subjects) {
        // Each subject goes back to its first level while LAB_DISCOUNT and LAB_SPEED keep their
        // last, which sets the first price and time against the largest reductions. Those two are
        // themselves read at their last level.
        if (subject->id != LAB_DISCOUNT && subject->id != LAB_SPEED)
            GameDatas::SetLevelSubjectLab(subject->id, 1);
        EXPECT_GT(subject->GetCurrentPrice(), 0) << subject->Name();
        EXPECT_GE(subject->GetCurrentTime(), 1) << subject->Name();
    }
}

/// A save may hold any level, from a damaged disk or a hand that edited it.
TEST_F(RuleTables, AStoredLevelReadsWithinWhatItsTableLetsItReach) {
    // One billion is far beyond any authored level but still fits an int, whose largest value is
    // 2,147,483,647, so storing it does not overflow.
    constexpr int kFar = 1'000'000'000;
    for (const SO_UpgradeInforData* stat : stats)
        GameDatas::SetLevelUpgraderInforTower(stat->upgraderID, kFar);
    for (const UpgraderGroupID group : EnumValues<UpgraderGroupID>())
        GameDatas::SetLevelUpgraderGroupTower(group, kFar);
    for (const Subject_SO* subject : subjects) GameDatas::SetLevelSubjectLab(subject->id, kFar);
    for (const Card_SO* card : cards) GameDatas::UpgradeCard(card->id, kFar);
    // The level stores are taken by address so that Set writes to the stores themselves. Each
    // weapon gets a level in all of them, also for stats that its sheet may not have.
    for (const auto* levels : {&GameDatas::GetLevelUltimateQuantity, &GameDatas::GetLevelUltimateDmgBonus,
                               &GameDatas::GetLevelUltimateDurationBonus,
                               &GameDatas::GetLevelUltimateSizeBonus, &GameDatas::GetLevelUltimateSlowBonus,
                               &GameDatas::GetLevelUltimateCooldown, &GameDatas::GetLevelUltimateChangeCost,
                               &GameDatas::GetLevelUltimateDmgScale, &GameDatas::GetLevelUltimateAngle}) {
        for (const UW_ID weapon : EnumValues<UW_ID>()) levels->Set(weapon, kFar);
    }
    // These stores are keyed by the type of bot and not by weapon, so they need a loop of their
    // own.
    for (const auto* levels :
         {&GameDatas::GetLevelShockChangeBot, &GameDatas::GetLevelDamageBot, &GameDatas::GetLevelBonusBot,
          &GameDatas::GetLevelDamageReductionBot, &GameDatas::GetLevelCoolDownBot,
          &GameDatas::GetLevelRangeBot, &GameDatas::GetLevelDurationBot}) {
        for (const TypeBot bot : EnumValues<TypeBot>()) levels->Set(bot, kFar);
    }
    GameDatas::timeGameMax.Set(1e30f);

    for (const SO_UpgradeInforData* stat : stats) {
        // The limit is applied on reading: the store was given kFar, and the getter still answers
        // with the table's last level.
        EXPECT_EQ(GameDatas::GetLevelUpgraderInforTower(stat->upgraderID), stat->maxLevel)
            << EnumName(stat->upgraderID);
    }
    for (const UpgraderGroupID group : EnumValues<UpgraderGroupID>()) {
        const int clusters = Cfg().upgraderCtrl.GetLevelMaxGroup(group);
        // A group's level may stand one past its last cluster: with 5 clusters it may read 6, but
        // not more.
        EXPECT_LE(GameDatas::GetLevelUpgraderGroupTower(group), clusters + 1) << EnumName(group);
    }
    for (const Subject_SO* subject : subjects)
        EXPECT_EQ(subject->currentLevel(), subject->levelMax) << subject->Name();
    for (const Card_SO* card : cards) EXPECT_TRUE(card->isMaxLevel()) << EnumName(card->id);
    for (const StatSheet* sheet : Sheets()) {
        for (std::size_t i = 0; i < sheet->Level().size(); ++i) {
            // Levels start at 1 even where a stat has no levels for sale, so a maximum of 0 still
            // reads as level 1.
            EXPECT_EQ(sheet->Level()[i], std::max(sheet->LevelMax()[i], 1)) << sheet->Name() << " " << i;
        }
    }
    const Subject_SO& speed = Cfg().labCtrl.LapManager().subjects[GAME_SPEED];
    // The stored speed is held to the last level of the research, but never below the speed that
    // needs no research.
    EXPECT_EQ(GameDatas::timeGameMax(),
              std::max(speed.Property(speed.levelMax), GameDatas::kFastestWithoutResearch));
}

TEST_F(RuleTables, EachStatIsAuthoredInTheUnitsThatTheBattleReads) {
    using testing::AllOf, testing::Ge, testing::Le, testing::Gt;
    // GetStat reads the authored curve at a given level, free of what the player owns. The ranges
    // are wide on purpose: they catch a value written in the wrong unit, such as 3 where 30 is
    // meant, and leave room for tuning.
    const UpgradeInforCtrl& workshop = Cfg().upgraderCtrl;
    // Tenths of a world unit, hundredths of a point or a second, ninths of a unit, and a share of the whole
    // hit.
    EXPECT_THAT(workshop.GetStat(attack_range, 1), AllOf(Ge(20), Le(40)));
    EXPECT_GE(workshop.GetStat(shield_hp, 1), 100);
    EXPECT_THAT(workshop.GetStat(satellite_stun_time, 1), AllOf(Ge(10), Le(500)));
    EXPECT_THAT(workshop.GetStat(bomb_area, 1), AllOf(Ge(3), Le(45)));
    EXPECT_GE(workshop.GetStat(critical_shot_damage, 1), 100);

    // A nexus's radius is its size / 10 - 2.
    const auto& nexus = *Cfg().UWCtrl.datas.GetDataById<SO_UW_PassiveDuration>(UW_ID::VOID_NEXUS);
    // A size of 20 gives 20 / 10 - 2 = 0, so the first level has to lie above 20.
    EXPECT_GT(nexus.sizeBonus.At(1) / 10 - 2, 0);
    // A bot's radius is its range / 37.5, held between 1 and 5.5: every level of range must move it.
    for (const SO_Bot_Base* bot : Cfg().botCtrl.datas.bots.All()) {
        // A range of 37.5 gives the smallest radius of 1, and 206.25 gives the largest of 5.5.
        // Beyond either end the radius is clamped and a bought level would change nothing.
        EXPECT_GE(bot->GetRange(1) / 37.5f, 1) << bot->Name();
        EXPECT_LE(bot->GetRange(bot->range.curves.levelMax) / 37.5f, 5.5f) << bot->Name();
    }
    // Every battle may run at 5 already; the card page has room for one preset besides the first.
    const SO_LabManager& lab = Cfg().labCtrl.LapManager();
    const Subject_SO& speed = lab.GetSingleSubjectById(GAME_SPEED);
    // A last level of just 5 would make the research worthless, because that speed is open to
    // everyone.
    EXPECT_GT(speed.Property(speed.levelMax), 5);
    // Levels count from 1, so a last level of 2 means a single purchase.
    EXPECT_EQ(lab.GetSingleSubjectById(CARD_PRESET).levelMax, 2);
}

TEST_F(RuleTables, TheTutorialsFortyGoldBuysTheFirstRowOfWorkshopAndLab) {
    // The first entry of the list is the row meant here, so the order of the table's rows matters
    // to this test.
    const SO_UpgradeInforData& stat = *Cfg().upgraderCtrl.GetListData(UpgraderGroupID::ATTACK).front();
    EXPECT_EQ(stat.upgraderID, attack_damage);
    // A new player has no discounts, so this is the full price of the first level. Each of the two
    // prices is compared with 40 by itself.
    EXPECT_LE(stat.GetPriceItemUpgradeBase(1), 40);
    EXPECT_LE(Cfg()
                  .labCtrl.LapManager()
                  .GetAllSubjectByType(SubjectType::ATTACK_RESEARCH)
                  .front()
                  ->GetCurrentPrice(),
              40);
}

TEST_F(RuleTables, ALabBonusHasToBeResearched) {
    const std::set kCountFromTheStart{
        BUYX, GAME_SPEED, INTEREST, MAX_INTEREST, HIGHTLIGHT_GOLD_BONUS, THUNDER_STUN_MULTIPLIER};
    for (const Subject_SO* subject : subjects) {
        // The comparison works both ways: a subject in the set must give something at level 1, and
        // any other must give exactly 0. A new subject with a bonus at its first level therefore
        // has to be added to the set.
        EXPECT_EQ(subject->Property(1) != 0, kCountFromTheStart.contains(subject->id)) << subject->Name();
    }
}

TEST_F(RuleTables, WhatHasNoEffectIsNotOffered) {
    // The set starts with every row, and the loops below take out whatever the player can see, so
    // the hidden rows remain. Names are stored instead of ids because three different enums share
    // the set.
    std::set<std::string> hidden;
    for (const auto* stat : stats) hidden.insert(EnumName(stat->upgraderID));
    for (const auto* subject : subjects) hidden.insert(EnumName(subject->id));
    for (const auto* card : cards) hidden.insert(EnumName(card->id));

    for (const UpgraderGroupID group : EnumValues<UpgraderGroupID>()) {
        // GetListData gives only the offered stats, unlike the full list the fixture took from
        // All().
        for (const auto* stat : Cfg().upgraderCtrl.GetListData(group))
            hidden.erase(EnumName(stat->upgraderID));
    }
    for (const auto* subject : Cfg().labCtrl.LapManager().GetAllSubject())
        hidden.erase(EnumName(subject->id));
    for (const auto* card : Cfg().cardCtrl.so_CardManager.GetAllCard()) hidden.erase(EnumName(card->id));

    EXPECT_THAT(hidden,
                testing::UnorderedElementsAre("gold_bonus_each_kill100", "gold_bonus_after_boss_killed",
                                              "bounce_shot_damage", "TECHNOLOGY_DISCOUNT", "TECHNOLOGY_SPEED",
                                              "THORNY_ARMOR", "THUNDER_AIRCRAFT_COOLDOWN",
                                              "TOMAHAWK_EXPLOTION_RADIUS", "DIVINE_SATELLI_POISON"));

    // The draw gives every card that is shown, and no other.
    std::multiset<CardID> drawn, shown;
    // Multisets keep duplicates, so a card that is listed under two unlock levels makes the
    // comparison fail, as does one that is missing.
    for (const UnlockCardLevel& level : CardShopTable::Get().levelUnlockCards) {
        drawn.insert(level.list_card.begin(), level.list_card.end());
    }
    for (const auto* card : Cfg().cardCtrl.so_CardManager.GetAllCard()) shown.insert(card->id);
    EXPECT_EQ(drawn, shown);
}

TEST_F(RuleTables, EveryRecordHasItsTextsAndItsPicture) {
    const auto expectTexts = [](const auto& record) {
        // A placeholder that got no value would leave its opening brace in the text. Name and
        // description are joined so that one check covers both.
        EXPECT_THAT(record.Name() + record.Description(), testing::Not(HasSubstr("{")));
    };
    const auto expectPicture = [](const std::string& icon) {
        // Icons are stored without folder or extension: "star" stands for "art/star.svg".
        EXPECT_TRUE(Assets::Exists("art/" + icon + ".svg")) << icon;
    };

    for (const auto* stat : stats) {
        expectTexts(*stat);
        expectPicture(stat->icon);
    }
    for (const auto* card : cards) {
        expectTexts(*card);
        expectPicture(card->icon);
    }
    // Subjects are checked for texts only.
    for (const auto* subject : subjects) expectTexts(*subject);
    for (const auto* sheet : Sheets()) {
        expectTexts(*sheet);
        // An empty name for a single stat is enough to fail, even if the sheet's own texts are
        // fine.
        EXPECT_THAT(sheet->statName(), testing::Each(testing::Ne("")));
    }
    for (const auto* weapon : Cfg().UWCtrl.datas.ultimateWeapons) expectPicture(weapon->iconUW);
    for (const auto* bot : Cfg().botCtrl.datas.bots.All()) expectPicture(bot->iconUW);
    for (const auto* song : ThemeSongSO::Shared().themeSongDicts.All()) {
        // The field holds what the table says, and Name() has to turn it into a different text for
        // the player.
        EXPECT_NE(song->Name(), song->name);
        expectPicture(song->icon);
    }
    for (const UpgraderGroupID group : EnumValues<UpgraderGroupID>()) {
        std::ranges::for_each(Cfg().upgraderCtrl.UpgradeManager().GetUpgradeDataByKey(group).upgradeDatas,
                              expectTexts);
    }
    const RelicManagerSO& relics = Cfg().relicsCtrl.manager;
    for (const auto* relic : relics.relicDicts.All()) {
        // The text has to quote the number that the rules apply: a relic of 10 percent must
        // mention "10%". Tuning the number thus can't leave the description behind.
        EXPECT_THAT(relics.Name(relic->typeRelic) + relics.Description(relic->typeRelic),
                    HasSubstr(ToText(relic->numberPercent) + "%"));
        expectPicture(relic->icon);
    }
    // Checked last, after the texts above have been looked up.
    EXPECT_THAT(LanguageManager::MissingKeys(), testing::IsEmpty());
}

/// The error that loading an asset gives once a piece of its text has been replaced.
template <class Loaded>
std::string ErrorOf(std::string_view asset, std::string_view piece, std::string_view replacement) {
    // Reading, parsing and building all happen inside the try, so an AssetError from any of them
    // is returned. Other exceptions pass through and fail the test. If the piece does not occur in
    // the asset, the text stays as it was and the answer is "no error", which shows that the test
    // no longer matches the table.
    try {
        Loaded(Table::Parse(ReplaceAll(Assets::Read(asset), piece, replacement), asset));
    } catch (const AssetError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(RuleTables, AMistakeInATableIsNamedAsItLoads) {
    // Renaming one row gives the table two rows with the id health.
    EXPECT_THAT(ErrorOf<WorkshopTable>("data/workshop.json", R"("life_steal")", R"("health")"),
                HasSubstr("repeats health"));
    // All rows that unlock at 2 move to 3, which leaves a gap in the sequence.
    EXPECT_THAT(ErrorOf<WorkshopTable>("data/workshop.json", R"("levelUnlock": 2)", R"("levelUnlock": 3)"),
                HasSubstr("levelUnlock"));
    // The minus sign lands on the first number of each price curve, the squared term, so the price
    // sinks as the level grows.
    EXPECT_THAT(ErrorOf<WorkshopTable>("data/workshop.json", R"("price_base": [)", R"("price_base": [-)"),
                HasSubstr("is below 1 at level"));
    // The replacement turns the rest of that line into a comment, so the row for one level
    // vanishes while the table still parses.
    EXPECT_THAT(ErrorOf<SO_LabManager>("data/lab.json", R"({"name": "x3")", "//"),
                HasSubstr("one row for each level"));
    // The same trick removes a whole card, and the loader has to name the id that no row covers.
    EXPECT_THAT(ErrorOf<SO_CardManager>("data/cards.json", R"({"id": "RARE_GOLD_RWD")", "//"),
                HasSubstr("lacks RARE_GOLD_RWD"));
}

}  // namespace

}  // namespace redoubt
