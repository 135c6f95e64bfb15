#pragma once

#include <string>
#include <vector>

#include "rules/cards/TypeCard.h"
#include "rules/common/Format.h"
#include "state/ids/CardID.h"

namespace redoubt {

/// One card: its authored values, and the rules over its stored level and spare copies.
struct Card_SO {
    static constexpr int kCopiesPerLevel = 5;

    std::string Name() const;
    /// Filled with the value at the current level.
    std::string Description() const;

    bool isUnlock() const;
    /// Counted from 0.
    int currentlevel() const;
    bool isMaxLevel() const;
    /// 0 for a card that is not owned.
    float GetCurrentStat() const;
    /// 0 past the last level.
    float GetNextStat() const;

    /// Spare copies.
    int amountCard() const;
    /// Keeps no more copies than the remaining levels can use, and posts `OnAmountCardChanged`.
    void SetAmountCard(int copies) const;
    /// Whether more copies would be of no use.
    bool isFullCard() const;

    /// Spends a level's copies on the next level, if there is one. The caller checks that they are there.
    void Upgrade() const;

    TypeCard type{};
    CardID id{};
    Format format{};
    std::string icon{};
    /// The keys of its two texts.
    std::string titleName{};
    std::string describe{};
    /// The value at each level.
    std::vector<float> stats{};
};

}  // namespace redoubt
