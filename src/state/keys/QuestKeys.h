/*
 * Declares the stored state of the daily quests and beginner tasks, mostly as key objects that
 * callers read and write directly. Three functions add rules on top: the reward change is timed
 * from a private date, and beginner progress goes through a check of the deadline, which a direct
 * Set on its key would skip.
 */
#pragma once

#include "state/ids/BeginnerQuestID.h"
#include "state/ids/DailyQuestSpecialType.h"
#include "state/ids/DailyQuestType.h"
#include "state/keys/Stored.h"

namespace redoubt {

/// The daily quests and the beginner tasks.
class QuestKeys {
public:
    /// The day stamp of the last draw of quests.
    static constexpr Stored<PlainText> IsLastLoginDateDailyQuest{"LastLoginDateDailyQuest"};
    // A setter keeps a reference to its key, so the key must be declared before it and live as
    // long.
    static constexpr Setter LastLoginDateDailyQuest{IsLastLoginDateDailyQuest};
    static constexpr Stored<PlainDate<DateText::DayStamp>> LastQuestCheckDate{"LastQuestCheckDate"};
    /// Whether a day has passed since it was last set to false.
    static bool IsChangeQuestReward();
    static void SetIsChangeQuestReward(bool canChange);

    // By `DailyQuestType` or `DailyQuestSpecialType`.
    static constexpr Stored<int, KeySuffix> GetTotalQuestDone{"TotalQuestDone", {.range = NotBelow(0)}};
    static constexpr Setter SetTotalQuestDone{GetTotalQuestDone};
    // Shares its prefix with IsClaimedAccumulateDailyGift below. Enum ids are spelt by name and
    // marks as digits, which keeps the entries apart; a bare number passed here would land on a
    // mark's entry.
    static constexpr Stored<bool, KeySuffix> IsClaimedQuestReward{"ClaimedAccumulateDailyGift"};
    static constexpr Setter ClaimedQuestReward{IsClaimedQuestReward};

    // Quest points, and their milestones by mark.
    static constexpr Stored<int> GetAccumulateDailyGift{
        "AccumulateDailyGift", {.range = NotBelow(0), .posts = EventID::OnRefreshDailyGift}};
    static constexpr Setter SetAccumulateDailyGift{GetAccumulateDailyGift};
    static constexpr Stored<bool, int> IsClaimedAccumulateDailyGift{"ClaimedAccumulateDailyGift"};
    static constexpr Setter ClaimedAccumulateDailyGift{IsClaimedAccumulateDailyGift};
    // Reads as at least 1, with no upper limit until CapAt records one.
    static constexpr Stored<int> XBonusGoldDailyQuest{
        "XBonusGoldDailyQuest",
        {.initial = 1, .range = UpToTheTable(1), .posts = EventID::XBonusGoldDailyQuest}};

    // The beginner tasks' period.
    static constexpr Stored<JsonDate> timeStart{"Key_timeStartBeginnerQuests"};
    // Compared with Clock::Now(), whereas the reward change uses Clock::UtcNow(), so set it from
    // the former.
    static constexpr Stored<JsonDate> timeTargetBeginnerQuest{"Key_timeTargetBeginnerQuest"};
    static constexpr Stored<JsonDate> timeStart_30minRemain{"Key_timeStart_30minRemainBeginner"};
    static constexpr Stored<int> CountDaysLogin{"Key_CountDaysLoginBeginner", {.range = NotBelow(0)}};
    // Any write stores true, even Set(false); Delete is what makes it read false again.
    static constexpr Stored<bool> FirstInGameActiveBeginnerQuest{"Key_FirstInGameActiveBeginnerQuest",
                                                                 {.adjust = AlwaysTrue}};
    /// True once the period is over.
    static constexpr Stored<bool> ActiveBeginnerQuests{"Key_ActiveBeginnerQuests", {.adjust = AlwaysTrue}};

    // The event carries the quest's number and is posted on every write, even of an unchanged
    // value.
    static constexpr Stored<float, BeginnerQuestID> GetBeginnerQuestProgress{
        "Key_BeginnerQuestProgress",
        {.range = kAmount, .posts = EventID::OnBeginnerQuestProgressChanged, .postsId = true}};
    /// Does nothing outside the period.
    static void SetBeginnerQuestProgress(BeginnerQuestID id, float progress);
    // Goes through the deadline check: a progress of 2 becomes 3 within the period and stays 2
    // after it.
    static void AdvanceBeginnerQuest(BeginnerQuestID id) {
        SetBeginnerQuestProgress(id, GetBeginnerQuestProgress(id) + 1);
    }
    static constexpr Stored<bool, BeginnerQuestID> IsClaimBeginnerQuest{"Key_Beginnerclaimed"};
    static constexpr Setter ClaimBeginnerQuest{IsClaimBeginnerQuest};

private:
    // The key reads like a flag, but the entry holds the time of the last
    // SetIsChangeQuestReward(false).
    static constexpr Stored<PlainDate<DateText::UnixSeconds>> LastQuestRewardChange{"IsChangeQuestReward"};
};

}  // namespace redoubt
