/*
 * Turns the stats of one weapon or bot into parallel lists, so that one index means the same stat
 * in all of them. Levels are read from the store at each call, so a list is a snapshot that goes
 * stale after an upgrade. The curves come from `ReadCurves`, which checks them once at load.
 */
#include "rules/common/StatSheet.h"

#include "framework/language/LanguageManager.h"
#include "rules/common/Prices.h"

namespace redoubt {
namespace {

template <class Read>
auto Collect(const std::deque<UpgradableStat>& stats, Read read) {
    // `front` is only named for its type and never called, so an empty sheet gives an empty list.
    std::vector<decltype(read(stats.front()))> list;
    for (const UpgradableStat& stat : stats) list.push_back(read(stat));
    return list;
}

}  // namespace

std::string StatSheet::Name() const {
    return LanguageManager::GetText(idName_ + "_name");
}

std::string StatSheet::Description() const {
    const std::vector<float> values = GetStatProperty(0);
    // The sheet must have at least two stats, as `values[1]` is read without a check.
    return LanguageManager::Format(idName_ + "_des", values.size() > 3 ? values[3] : values[0], values[1]);
}

std::vector<std::string> StatSheet::statName() const {
    return Collect(stats_,
                   [](const auto& stat) { return LanguageManager::GetText(stat.definition.textKey); });
}

std::vector<int> StatSheet::Level() const {
    return Collect(stats_, [](const auto& stat) { return stat.Level(); });
}

std::vector<int> StatSheet::LevelMax() const {
    return Collect(stats_, [](const auto& stat) { return stat.curves.levelMax; });
}

std::vector<float> StatSheet::GetStatProperty(int levelPlus) const {
    // Nothing stops at `levelMax` here: one level above a stat at its maximum still gives a value
    // from the curve.
    return Collect(stats_, [levelPlus](const auto& stat) { return stat.At(stat.Level() + levelPlus); });
}

std::vector<int> StatSheet::GetPrice(int levelPlus) const {
    return Collect(stats_, [levelPlus](const auto& stat) { return stat.CostAt(stat.Level() + levelPlus); });
}

std::vector<std::function<void()>> StatSheet::GetActionUpgrade() const {
    // Each action refers to the stat itself, not to a copy. The deque keeps its elements in place
    // as more are appended, but an action must not outlive its sheet.
    return Collect(stats_,
                   [](const auto& stat) { return std::function<void()>([&stat] { stat.Upgrade(); }); });
}

std::vector<std::string> StatSheet::GetFormat() const {
    return Collect(stats_, [](const auto& stat) { return std::string(stat.definition.format); });
}

std::vector<int> StatSheet::OfferedStats() const {
    std::vector<int> offered;
    for (int index = 0; index < std::ssize(stats_); ++index) {
        // The places count the skipped stats too: if only the second of three is not for sale, the
        // result is 0 and 2.
        if (stats_[index].curves.levelMax > 0) offered.push_back(index);
    }
    return offered;
}

std::string StatSheet::GetStatText(int index, float bonus) const {
    // An index outside the list throws.
    const UpgradableStat& stat = stats_.at(index);
    const std::string value = ToText(stat.Current() + bonus);
    const std::string unit(stat.definition.format);
    // Seconds and percent follow the number, while any other mark, such as "x", goes before it.
    return unit == "s" || unit == "%" ? value + unit : unit + value;
}

UpgradableStat::Curves StatSheet::ReadCurves(const Table& stat, const Table* sharedCost) {
    UpgradableStat::Curves curves{.value = stat["value"].Vector3(), .levelMax = stat["levelMax"].Int()};
    stat.Require(curves.levelMax >= 0, "needs a \"levelMax\" of 0 or more");
    // A stat that is not for sale needs no cost in the table and keeps a cost curve of zeros.
    if (curves.levelMax > 0)
        curves.cost = ReadCostCurve(sharedCost ? *sharedCost : stat["cost"], curves.levelMax);
    return curves;
}

}  // namespace redoubt
