#pragma once

#include "rules/arena/SO_RankData.h"

namespace redoubt {

/// The arena's events, two a week, and what they do to the player's rank and tickets.
class ArenaSeason {
public:
    static constexpr int kLastPromotedPlace = 4;
    static constexpr int kFirstDemotedPlace = 27;

    static TypeRank Rank();
    /// On the ladder of the player's rank.
    static int Place();

    /// Ends the event whose opening is over and begins that of the opening under way, as the clock says. True
    /// when a prize is waiting.
    static bool CheckActiveArena();
    /// Whether the rivals may change places again. A yes starts the wait for the next.
    static bool TakeReshuffle();

    /// The prize that the last event fought has won, by the rank that it was fought in and the place that it
    /// ended at. It waits until it is claimed, and is paid once.
    static bool HasPrize();
    static int PrizePlace();
    static const RankData& Prize();
    static void ClaimPrize();
};

}  // namespace redoubt
