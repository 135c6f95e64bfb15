/*
 * Holds the saved game state to its keys, text forms, bounds and timers. Tests write through
 * GameDatas and read back either through it or straight from Preferences and SavePrefs, so both
 * the behaviour and the stored form are fixed. Existing saves depend on that form: a key or date
 * format that changes no longer finds what a player has stored. Time comes from a simulated clock,
 * which tests move by hand.
 */
#include "state/GameDatas.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>

#include "engine/platform/Device.h"
#include "engine/storage/DataFiles.h"
#include "engine/time/Clock.h"
#include "support/EventRecorder.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

// Gives each test an AppScope of its own and a clock standing at 10:00 on Monday 1 March 2027,
// seven hours ahead of UTC. The scope is a member, so it exists before the constructor's body sets
// the clock.
class GameDatasTest : public testing::Test {
protected:
    GameDatasTest() { Clock::Simulate(monday, TimeSpan::FromHours(7)); }

    // Takes fractions, and a negative number turns the clock back.
    static void SkipHours(double hours) { Clock::Advance(TimeSpan::FromHours(hours)); }

    AppScope scope;
    const DateTime monday{2027, 3, 1, 10};
};

// The keys are written out in full so that renaming an enumerator shows up as a failure. A card
// outside the enum is spelled by its number, and the avatar key contains a space. Both quest enums
// share the prefix of the daily gift, so their names and the gift's day numbers must stay
// distinct.
TEST_F(GameDatasTest, FamiliesSpellTheirKeys) {
    GameDatas::UpgradeCard(CardID::COMMON_DAMAGE, 1);
    GameDatas::UpgradeCard(static_cast<CardID>(99), 1);
    GameDatas::UnlockAvatar(TypeAvatar::AVATAR_CYBERNOVA);
    GameDatas::SetLevelTech(TypeTech::MidasTouch, 12, 1);
    GameDatas::ClaimedAccumulateDailyGift(0, true);
    GameDatas::ClaimedQuestReward(DailyQuestType::StartBattle, true);
    GameDatas::ClaimedQuestReward(DailyQuestSpecialType::DestroyEnemiesHighlight, true);
    for (const char* key :
         {"CardLevelCOMMON_DAMAGE", "CardLevel99", "IsUnlockAvatar AVATAR_CYBERNOVA", "LevelTechMidasTouch12",
          "ClaimedAccumulateDailyGift0", "ClaimedAccumulateDailyGiftStartBattle",
          "ClaimedAccumulateDailyGiftDestroyEnemiesHighlight"}) {
        EXPECT_EQ(SavePrefs::GetInt(key), 1) << key;
    }
}

TEST_F(GameDatasTest, EachDateKeepsItsTextForm) {
    GameDatas::DefaultFirstInGame();
    GameDatas::timeTargetBonusGold.Set(Clock::Now());
    GameDatas::SetLastLogTimeRank();
    GameDatas::SetLastPurchaseDate();
    GameDatas::SetIsSpinFree(false);
    GameDatas::StartBattleTimer();
    // All six come from the same moment, 10:00 local or 03:00 UTC, but each key has its own
    // format. LastSpinTime counts Unix seconds in UTC, while the play start counts ticks of 100
    // nanoseconds since year 1 in local time. Mixing up the two bases would shift a time by seven
    // hours.
    const std::pair<const char*, const char*> cases[] = {
        {"StartTimeKey", "2027-03-01T03:00:00.0000000Z"},
        {"TimeTargetBonusGold", R"("2027-03-01T10:00:00+07:00")"},
        {"LastLogTimeResetRankArena", "03/01/2027 10:00:00"},
        {"LastPurchaseDate", "2027-03-01"},
        {"LastSpinTime", "1803870000"},
        {"KEY_PlayStartTicks", "639394920000000000"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(Preferences::GetString(key), text);
}

TEST_F(GameDatasTest, ADateFromAnotherCultureReadsAsItsDefault) {
    // Day 20 is chosen because it can't be a month. Once the pattern puts the day first, the
    // stored 02/20/2027 fails to parse, where a date like 02/05 would quietly read as another day.
    GameDatas::LastCheckTimeChallenge(DateTime(2027, 2, 20));
    GameDatas::LastCheckNewDayChallenge.Set(DateTime(2027, 2, 20));
    EXPECT_EQ(GameDatas::LastCheckTimeChallenge(), DateTime(2027, 2, 20));

    DeviceProfile device;
    device.culture.dateTimePattern = "%d/%m/%Y %H:%M:%S";
    Device::Simulate(device);
    // The unreadable date gives way to the current time, so the check that follows sees no new
    // day.
    EXPECT_EQ(GameDatas::LastCheckTimeChallenge(), monday);
    EXPECT_FALSE(GameDatas::CheckNewDayEventChallenge());
    // Fourteen hours after 10:00 is midnight, the first moment of the next day. The check that
    // reports it also records it, so asking again gives false.
    SkipHours(14);
    EXPECT_TRUE(GameDatas::CheckNewDayEventChallenge());
    EXPECT_FALSE(GameDatas::CheckNewDayEventChallenge());
}

TEST_F(GameDatasTest, ADateThatCannotBeReadIsNotSet) {
    // Uses up the free spin first. The later true then comes from the unreadable spin time and not
    // from a spin that was free all along.
    GameDatas::SetIsSpinFree(false);
    for (const char* key :
         {"TimeTargetBonusGold", "StartTimeKey", "LastQuestCheckDate", "LastSpinTime", "KEY_PlayStartTicks",
          "Key_LastLogoutTimeOfflineReward", "LastLogTimeResetRankArena"}) {
        Preferences::SetString(key, "31.02.2027 25:61");
    }

    EXPECT_FALSE(GameDatas::isX_2Gold());
    // With no readable date, this one and the last logout both fall back to the current UTC time,
    // while the quest date reads as not set.
    EXPECT_EQ(GameDatas::StartTimeFirstInGame(), Clock::UtcNow());
    EXPECT_FALSE(GameDatas::LastQuestCheckDate().IsSet());
    EXPECT_TRUE(GameDatas::IsSpinFree());
    EXPECT_EQ(GameDatas::LastLogoutTime(), Clock::UtcNow());
    EXPECT_FALSE(GameDatas::IsResetRank());
    // Starting a battle replaces the unreadable start ticks, so the hour that follows counts in
    // full as 60 minutes.
    GameDatas::StartBattleTimer();
    SkipHours(1);
    GameDatas::StopBattleAndAddTime();
    EXPECT_EQ(GameDatas::GetPlayTimeMinutesPerDay(), 60);
}

TEST_F(GameDatasTest, DoubleGoldRunsAtMiddayAndInTheEvening) {
    // Times are minutes since midnight, taken on both sides of each edge. The windows include
    // their first minute and exclude their last hour mark: 13:59 is doubled and 14:00 is not,
    // 21:59 is and 22:00 is not.
    const std::pair<int, bool> cases[] = {{11 * 60 + 59, false}, {12 * 60, true},       {13 * 60 + 59, true},
                                          {14 * 60, false},      {18 * 60 + 59, false}, {19 * 60, true},
                                          {21 * 60 + 59, true},  {22 * 60, false}};
    for (const auto& [minutes, isDoubled] : cases) {
        Clock::Simulate(DateTime(2027, 3, 1).AddMinutes(minutes), TimeSpan::FromHours(7));
        EXPECT_EQ(GameDatas::activeX2(), isDoubled) << minutes / 60 << ":" << minutes % 60;
    }
}

TEST_F(GameDatasTest, PaysOnlyWhatTheBalanceCovers) {
    GameDatas::Gem.Set(50);
    // Recording starts after the balance is set, so that first change isn't among the events.
    const EventRecorder changes(EventID::OnGemChanged);
    std::vector<bool> outcomes;
    // With 50 gems, 51 is refused. NaN is refused too, although every ordered comparison with it
    // is false, so a check for a price above the balance would let it through. Then 50 empties the
    // balance, and a price of 0 is still paid from nothing.
    for (const float price : {51.0f, NAN, 50.0f, 0.0f}) {
        GameDatas::BuyUsingCurrency(CurrencyType::GEM, price, [&](bool paid) { outcomes.push_back(paid); });
    }
    EXPECT_THAT(outcomes, ElementsAre(false, false, true, true));
    EXPECT_EQ(GameDatas::Gem(), 0);
    // One event for each of the two paid purchases, the free one included. The refusals send none.
    EXPECT_EQ(changes.payloads.size(), 2u);
    // Armour spheres have an accessor of their own but aren't among the currencies this lookup
    // serves, so it throws instead of returning a balance.
    EXPECT_THROW(GameDatas::GetCurrency(CurrencyType::ARMOR_SPHERE), std::invalid_argument);
}

TEST_F(GameDatasTest, OnlyTheFirstStartResetsTheTower) {
    GameDatas::SetDataUpgraderTowerTutorial();
    GameDatas::DefaultFirstInGame();
    EXPECT_EQ(GameDatas::GetLevelUpgraderInforTower(UpgraderID::health), 1);
    EXPECT_FALSE(GameDatas::isUnlockUltimateWeapon(UW_ID::TOMAHAWK));
    EXPECT_TRUE(GameDatas::IsUnlockClusterUpgrader(UpgraderCategory::WORKSHOP_BASE));

    // Setting the flag back to true doesn't bring the reset back: level 9 survives the second
    // call, and the start time stays at the first one, five hours earlier.
    GameDatas::IsFirstInGame.Set(true);
    GameDatas::SetLevelUpgraderInforTower(UpgraderID::health, 9);
    // Created after the first call, so the single unlock event, with payload 0, belongs to the
    // second.
    const EventRecorder unlocks(EventID::OnNewCardUnlock);
    SkipHours(5);
    GameDatas::DefaultFirstInGame();
    EXPECT_EQ(GameDatas::GetLevelUpgraderInforTower(UpgraderID::health), 9);
    EXPECT_EQ(GameDatas::StartTimeFirstInGame().ToLocalTime(), monday);
    EXPECT_THAT(unlocks.payloads, ElementsAre(0));
}

TEST_F(GameDatasTest, SettersHoldTheirBounds) {
    // The record only rises: 7 after 12 changes nothing.
    for (const int wave : {12, 7}) GameDatas::SetHighestWaveInWorld(1, wave);
    EXPECT_EQ(GameDatas::GetHighestWaveInWorld(1), 12);
    // An arena rank nobody has set reads as 30. Values outside 1 to 30 move to the nearer end, so
    // 0 becomes 1 and 45 becomes 30.
    EXPECT_EQ(GameDatas::GetIndexRank(TypeRank::Major), 30);
    GameDatas::SetIndexRank(TypeRank::Major, 0);
    EXPECT_EQ(GameDatas::GetIndexRank(TypeRank::Major), 1);
    GameDatas::SetIndexRank(TypeRank::Major, 45);
    EXPECT_EQ(GameDatas::GetIndexRank(TypeRank::Major), 30);
    GameDatas::SetAccumulateDailyReward(30);
    EXPECT_EQ(GameDatas::GetAccumulateDailyReward(), 30);
    // This counter starts over where the ranks stop at their end: 30 is kept, but 31 becomes 0.
    GameDatas::SetAccumulateDailyReward(31);
    EXPECT_EQ(GameDatas::GetAccumulateDailyReward(), 0);
    constexpr MissionChallengeType kMission = MissionChallengeType::KillBosses;
    GameDatas::SetIndexRankMissionChallenge(kMission, 5);
    // The raw value shows that the setter itself stores 3 for 5. Writing 7 past the setter then
    // shows that the getter applies the same limit.
    EXPECT_EQ(SavePrefs::GetInt("IndexRankMissionChallengeKillBosses"), 3);
    SavePrefs::SetInt("IndexRankMissionChallengeKillBosses", 7);
    EXPECT_EQ(GameDatas::GetIndexRankMissionChallenge(kMission), 3);
    GameDatas::IsFirstPlayArena.Set(false);
    EXPECT_TRUE(GameDatas::IsFirstPlayArena());

    // The fraction is dropped, not rounded, so 12.7 gives 12.
    GameDatas::SetDataProfile(IDInfo::BattleTime, 12.7f);
    EXPECT_EQ(GameDatas::GetDataProfile(IDInfo::BattleTime), 12);
    GameDatas::SetDataProfile(IDInfo::TotalGoldEarned, -5);
    // Eight billion doesn't fit in 32 bits, so the total has to be read back through a wider type.
    // A float holds this number exactly, which is why it can be compared for equality.
    GameDatas::AddDataProfile(IDInfo::TotalGoldEarned, 8e9f);
    EXPECT_EQ(GameDatas::GetDataProfile(IDInfo::TotalGoldEarned), 8'000'000'000);
}

/// A save may hold any number, from an older build, a damaged disk or a hand that edited it.
TEST_F(GameDatasTest, StoredNumbersReadWithinWhatTheGameCanHave) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // Each row stores a raw number under a key, reads it through the getter and names the value
    // expected. Finite numbers mostly come back as the nearest bound, such as 1 to 5 for lab
    // slots, while NaN gives the default, such as 15 for the bonus time. The owed spin currency is
    // a case apart: as a float, 2147483647 rounds up to 2147483648, one more than an int can hold,
    // and it reads as 0.
    const struct {
        const char* key;
        float stored;
        std::function<float()> read;
        float expected;
    } cases[] = {
        {"CountSlotUnlock", 1e9f, [] { return GameDatas::CountSlotLabUnlock(); }, 5},
        {"CountSlotUnlock", -1e9f, [] { return GameDatas::CountSlotLabUnlock(); }, 1},
        {"GEM", -1e9f, [] { return GameDatas::Gem(); }, 0},
        {"ArmorSphere", kNaN, [] { return GameDatas::ArmorSphere(); }, 0},
        {"CurrentDayDailyReward", 0, [] { return GameDatas::IsCurrentDayDailyReward(); }, 1},
        {"CurrentDayDailyReward", -1, [] { return GameDatas::IsCurrentDayDailyReward(); }, 1},
        {"CurrentDayDailyReward", 1e9f, [] { return GameDatas::IsCurrentDayDailyReward(); }, 7},
        {"XBonusGoldDailyQuest", -3, [] { return GameDatas::XBonusGoldDailyQuest(); }, 1},
        {"HighestWaveInWorld0", -5, [] { return GameDatas::GetHighestWaveInWorld(0); }, 0},
        {"AccumulateDailyGift", -50, [] { return GameDatas::GetAccumulateDailyGift(); }, 0},
        {"LevelUpgraderInforTowerhealth", -1e9f,
         [] { return GameDatas::GetLevelUpgraderInforTower(UpgraderID::health); }, 1},
        {"TimeBonusGold", kNaN, [] { return GameDatas::TimeBonusGold(); }, 15},
        {"TimeBonusGold", 1e30f, [] { return GameDatas::TimeBonusGold(); }, 120},
        {"SecondsAccumulate", 1e9f, [] { return GameDatas::SecondsAccumulate(); }, 4 * 60 * 60},
        {"GOLD", 3.4e38f, [] { return GameDatas::Gold(); }, kMostOfABalance},
        {"HighestRank", 1e9f, [] { return GameDatas::GetHighestRank(); }, 5},
        {"HighestRank", -1, [] { return GameDatas::GetHighestRank(); }, 0},
        {"IndexRankCaptain", 0, [] { return GameDatas::GetIndexRank(TypeRank::Captain); }, 1},
        {"HighestWorld", 3.4e38f, [] { return GameDatas::GetHighestWorld(); }, 12},
        {"OwedSpinCurrency", 2147483647.f, [] { return static_cast<float>(GameDatas::OwedSpinCurrency()); },
         0},
        {"RelicEquipNone", 1, [] { return GameDatas::IsRelicEquiped(TypeRelic::None); }, 0},
    };
    for (const auto& [key, stored, read, expected] : cases) {
        // Goes around the setters, whose own limits would keep such numbers out. Rows that share a
        // key overwrite each other, so each stands alone.
        SavePrefs::SetFloat(key, stored);
        // A copy of the stored value from before the read. Getters limit what they return but
        // leave the save as it is, so looking at a value never changes it.
        const PreferenceValue held = *Preferences::Find(NumberKey(key).encoded);
        EXPECT_EQ(read(), expected) << key << " " << stored;
        EXPECT_EQ(*Preferences::Find(NumberKey(key).encoded), held) << "a read rewrote " << key;
    }
}

TEST_F(GameDatasTest, ALevelReadsWithinWhatItsTableLetsItReach) {
    SavePrefs::SetFloat("LevelUpgraderInforTowerhealth", 1e9f);
    SavePrefs::SetFloat("LevelUpgraderInforTowerattack_damage", 1e9f);
    // Until a cap is given, a billion is read back unchanged.
    EXPECT_EQ(GameDatas::GetLevelUpgraderInforTower(UpgraderID::health), 1'000'000'000)
        << "no table says yet";

    // Of two caps for the same upgrade the larger holds, so the order in which they arrive doesn't
    // matter. Caps belong to a single id: attack_damage still reads a billion, and a level of 12
    // lies below the cap and is untouched.
    GameDatas::GetLevelUpgraderInforTower.CapAt(UpgraderID::health, 300);
    GameDatas::GetLevelUpgraderInforTower.CapAt(UpgraderID::health, 200);
    EXPECT_EQ(GameDatas::GetLevelUpgraderInforTower(UpgraderID::health), 300);
    EXPECT_EQ(GameDatas::GetLevelUpgraderInforTower(UpgraderID::attack_damage), 1'000'000'000);
    GameDatas::SetLevelUpgraderInforTower(UpgraderID::health, 12);
    EXPECT_EQ(GameDatas::GetLevelUpgraderInforTower(UpgraderID::health), 12);

    // A value without an id takes a cap too. The setter accepts a million, and the read stops at
    // 20.
    GameDatas::XBonusGoldDailyQuest.CapAt(20);
    GameDatas::XBonusGoldDailyQuest.Set(1'000'000);
    EXPECT_EQ(GameDatas::XBonusGoldDailyQuest(), 20);
}

TEST_F(GameDatasTest, ThirtyDrawsRaiseTheUnlockLevelUntilTheLast) {
    GameDatas::levelCardUnlock.Set(6);
    GameDatas::countSpinCard.Set(29);
    EXPECT_EQ(GameDatas::levelCardUnlock(), 6);
    // From 29, two draws make 31: thirty are spent on raising the level from 6 to 7, and 1 carries
    // over.
    GameDatas::countSpinCard.Add(2);
    EXPECT_EQ(GameDatas::countSpinCard(), 1);
    // At level 7 there is nothing left to raise, so the next draw sets the count to a full 30
    // instead of 2.
    GameDatas::countSpinCard.Add(1);
    EXPECT_EQ(GameDatas::countSpinCard(), 30);
    EXPECT_EQ(GameDatas::levelCardUnlock(), 7);
}

TEST_F(GameDatasTest, TimersRunOutOnTheClock) {
    constexpr BeginnerQuestID kTask = BeginnerQuestID::KILL_3_BOSS;
    const EventRecorder progress(EventID::OnBeginnerQuestProgressChanged);
    // Set before the quest has a target time, so this progress isn't kept and sends no event.
    GameDatas::SetBeginnerQuestProgress(kTask, 1);
    GameDatas::timeTargetBeginnerQuest.Set(Clock::Now().AddHours(23.5));
    GameDatas::timeTargetBonusGold.Set(Clock::Now().AddHours(24));
    GameDatas::SetIsSpinFree(false);

    // At 23 hours the quest, with 23.5, and the gold bonus, with 24, are both still running, and
    // the spin is still used up.
    SkipHours(23);
    GameDatas::SetBeginnerQuestProgress(kTask, 2);
    EXPECT_FALSE(GameDatas::IsSpinFree());
    EXPECT_EQ(GameDatas::x_sum(), 10.5f);

    // At 24 hours all three have run out: progress 3 is ignored and 2 stays, the spin is free
    // again, and x_sum falls from 10.5 to 9. The clock reads 10:00, outside the daily double gold
    // hours, as it was at 09:00, so those hours play no part in the drop.
    SkipHours(1);
    GameDatas::SetBeginnerQuestProgress(kTask, 3);
    EXPECT_TRUE(GameDatas::IsSpinFree());
    EXPECT_EQ(GameDatas::x_sum(), 9);
    EXPECT_EQ(GameDatas::GetBeginnerQuestProgress(kTask), 2);
    EXPECT_THAT(progress.payloads, ElementsAre(static_cast<int>(kTask)));
}

TEST_F(GameDatasTest, EventCyclesCountFromTheStartOfTheRun) {
    // Fixes the start of the run at Monday, the point from which the 14-day cycles are counted.
    GameDatas::DefaultFirstInGame();
    SkipHours(48);
    // On day 2, a date 13 days before the start still counts as the current cycle, while one 14
    // days before belongs to an earlier one. Going forward, day 14 opens a new cycle.
    EXPECT_FALSE(GameDatas::IsNewEventCycle(monday.AddDays(-13), Clock::Now()));
    EXPECT_TRUE(GameDatas::IsNewEventCycle(monday.AddDays(-14), Clock::Now()));
    EXPECT_TRUE(GameDatas::IsNewEventCycle(monday, monday.AddDays(14)));
    EXPECT_TRUE(GameDatas::IsDuringEvent(monday.AddDays(20)));
}

TEST_F(GameDatasTest, AnArenaDayIsNewOnceAndCountsWholeMinutes) {
    EXPECT_FALSE(GameDatas::CheckNewArenaEvent());
    // Moves from 10:00 to 19:00, past the point where the arena's day changes. The first check
    // reports the new day and uses it up.
    SkipHours(9);
    EXPECT_TRUE(GameDatas::CheckNewArenaEvent());
    EXPECT_FALSE(GameDatas::CheckNewArenaEvent());

    // The battles of 2.9 and 1 minutes add up to 3 whole minutes. The one that ends an hour before
    // it began, because the clock was turned back, adds nothing and takes nothing away.
    for (const double minutes : {2.9, -60.0, 1.0}) {
        GameDatas::StartBattleTimer();
        SkipHours(minutes / 60);
        GameDatas::StopBattleAndAddTime();
    }
    // Stopping with no battle running must not count the last one again.
    GameDatas::StopBattleAndAddTime();
    EXPECT_EQ(GameDatas::GetPlayTimeMinutesPerDay(), 3);
}

TEST_F(GameDatasTest, RanksStopAtBothEnds) {
    const EventRecorder refreshes(EventID::OnOnRefreshUIRankArena);
    GameDatas::DecreaseRank();
    EXPECT_EQ(GameDatas::GetHighestRank(), 0);
    GameDatas::SetHighestRank(5);
    GameDatas::IncreaseRank();
    EXPECT_EQ(GameDatas::GetHighestRank(), 5);
    // The interface is told to refresh twice, though neither step could move the rank.
    EXPECT_EQ(refreshes.payloads.size(), 2u);
    // No file at all means that nothing was logged for a rank that stayed where it was.
    EXPECT_EQ(DataFiles::Read("analytics.jsonl"), std::nullopt);
}

}  // namespace
}  // namespace redoubt
