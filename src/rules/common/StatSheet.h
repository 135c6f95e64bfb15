#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Table.h"
#include "rules/common/UpgradableStat.h"

namespace redoubt {

/// What weapons and bots have in common: a name, and a list of stats that are raised one level at a time.
/// Every list below has one entry for each stat, in the order in which the classes declare them.
class StatSheet {
public:
    virtual ~StatSheet() = default;
    StatSheet(const StatSheet&) = delete;
    StatSheet& operator=(const StatSheet&) = delete;

    std::string Name() const;
    /// Filled with the fourth stat (the first when there are only three) and the second.
    std::string Description() const;

    std::vector<std::string> statName() const;
    std::vector<int> Level() const;
    std::vector<int> LevelMax() const;
    /// The values `levelPlus` levels above the stored ones.
    std::vector<float> GetStatProperty(int levelPlus) const;
    std::vector<int> GetPrice(int levelPlus) const;
    std::vector<std::function<void()>> GetActionUpgrade() const;
    std::vector<std::string> GetFormat() const;

    const UpgradableStat::Definition& DefinitionOf(int index) const { return stats_.at(index).definition; }

    /// The places, in those lists, of the stats that are for sale.
    std::vector<int> OfferedStats() const;
    /// A stat's current value, raised by `bonus`, with its unit: "x2.5", "12s", "30%".
    std::string GetStatText(int index, float bonus = 0) const;

protected:
    /// `idName` is the stem of the text keys.
    explicit StatSheet(std::string idName) : idName_(std::move(idName)) {}

    /// Reads the stat from `row` and appends it. Without a `sharedCost` it needs a cost curve of its own.
    template <class Id>
    const UpgradableStat& AddStat(const Table& row, const UpgradableStat::Definition& definition,
                                  const Stored<int, Id>& levels, Id owner,
                                  const Table* sharedCost = nullptr) {
        return stats_.emplace_back(definition, ReadCurves(row[definition.field], sharedCost), levels, owner);
    }

private:
    static UpgradableStat::Curves ReadCurves(const Table& stat, const Table* sharedCost);

    std::string idName_;
    std::deque<UpgradableStat> stats_;  // Subclasses keep references into it.
};

}  // namespace redoubt
