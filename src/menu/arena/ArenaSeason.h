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

    /// Begins or ends an event as the clock says. True when a prize is waiting.
    static bool CheckActiveArena();
    /// Whether the rivals may change places again. A yes starts the wait for the next.
    static bool TakeReshuffle();

    /// The rank whose ladder and table give the prize: as a rule, the one below the player's.
    static TypeRank GetAdjustedRank();
    static const RankData& Prize();
    static void ClaimPrize();
};

}  // namespace redoubt
