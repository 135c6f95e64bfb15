#pragma once

#include "state/ids/CurrencyType.h"
#include "state/keys/Stored.h"

namespace redoubt {

constexpr int kLongestGiftStreak = 30;

constexpr int RestartFullGiftStreak(int days) {
    return days <= kLongestGiftStreak ? days : 0;
}

/// What comes with time: the daily gift, the lucky draw, the idle reward and the shop's free claims.
class RewardKeys {
public:
    static constexpr Stored<bool, int> IsDayDailyReceived{"IsDayReceived"};
    static constexpr Setter DayDailyReceived{IsDayDailyReceived};
    /// The day stamp of the gift calendar's last step.
    static constexpr Stored<PlainText> IsLastLoginDateDailyReward{"LastLoginDateDailyReward"};
    static constexpr Setter LastLoginDateDailyReward{IsLastLoginDateDailyReward};
    static constexpr int kGiftDays = 7;
    /// The day of the calendar that the last opening of the gift reached. The calendar's first step
    /// leads to day 1, whatever this reads before it.
    static constexpr Stored<int> IsCurrentDayDailyReward{"CurrentDayDailyReward",
                                                         {.initial = 1, .range = Between(1, kGiftDays)}};
    static constexpr Setter CurrentDayDailyReward{IsCurrentDayDailyReward};
    static constexpr Stored<int> GetAccumulateDailyReward{"IsAccumulateDailyReward",
                                                          {.adjust = RestartFullGiftStreak,
                                                           .range = Between(0, kLongestGiftStreak),
                                                           .posts = EventID::OnRefreshDailyReward}};
    static constexpr Setter SetAccumulateDailyReward{GetAccumulateDailyReward};
    static constexpr Stored<bool, int> IsClaimedAccumulateDailyReward{"ClaimedAccumulateDailyReward"};
    static constexpr Setter ClaimedAccumulateDailyReward{IsClaimedAccumulateDailyReward};

    /// Setting it to false starts the day until the next free spin.
    static bool IsSpinFree();
    static void SetIsSpinFree(bool isFree);
    /// The prize of the spin that is turning, until it has been paid.
    static constexpr Stored<CurrencyType> OwedSpinCurrency{"OwedSpinCurrency"};
    static constexpr Stored<int> OwedSpinAmount{"OwedSpinAmount", {.range = NotBelow(0)}};
    /// Extra spins in hand.
    static constexpr Stored<int> CountSpinFree{"CountSpinFree", {.range = NotBelow(0)}};
    static constexpr Stored<PlainText> GetLastPurchaseDate{"LastPurchaseDate"};
    static void SetLastPurchaseDate();
    static constexpr Stored<PlainInt> GetMoreTurnPurchaseCount{"MoreTurnPurchaseCount",
                                                               {.range = NotBelow(0)}};
    static constexpr Setter SetMoreTurnPurchaseCount{GetMoreTurnPurchaseCount};

    // The constants of the idle reward's gold.
    static constexpr float basePower = 6.8f;
    static constexpr float userPower = 4;

    /// Nothing changes how long the idle chest takes to fill.
    static constexpr int kIdleSecondsToFill = 4 * 60 * 60;
    static constexpr Stored<int> SecondsAccumulate{"SecondsAccumulate",
                                                   {.range = Between(0, kIdleSecondsToFill)}};
    static constexpr Stored<int> secondToGetReward{
        "SecondToGetReward",
        {.initial = kIdleSecondsToFill, .range = Between(kIdleSecondsToFill, kIdleSecondsToFill)}};
    /// When the idle seconds were last brought up to date.
    static constexpr Stored<JsonDate> TimeSave{"TimeSave"};
    static constexpr Stored<bool> IsFirstClaimOfflineReward{"IsFirstClaimOfflineReward"};
    static constexpr Stored<PlainText> GetLastClaimdX2OfflineRewardDate{"LastClaimdX2OfflineRewardDate"};
    static void SetLastClaimdX2OfflineRewardDate();
    static constexpr Stored<int> GetClaimedX2OfflineReward{"ClaimedX2OfflineReward", {.range = NotBelow(0)}};
    static constexpr Setter SetClaimedX2OfflineReward{GetClaimedX2OfflineReward};
    /// The present, in UTC, until one is stored.
    static DateTime LastLogoutTime();
    static void SetLastLogoutTime(DateTime time) { LogoutTime.Set(time); }

    static constexpr Stored<JsonDate> timeClaimFreeGem_Target{"timeClaimFreeGem"};
    static constexpr Stored<JsonDate> timeClaimFreeGold_Target{"timeClaimFreeGold"};

private:
    static DateTime NextFreeSpinTime();

    static constexpr Stored<bool> HasFreeSpin{"IsSpinFree", {.initial = true}};
    static constexpr Stored<PlainDate<DateText::UnixSeconds>> LastSpinTime{"LastSpinTime"};
    static constexpr Stored<PlainDate<DateText::Packed>> LogoutTime{"Key_LastLogoutTimeOfflineReward"};
};

}  // namespace redoubt
