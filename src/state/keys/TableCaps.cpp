/*
 * Keeps the upper limits that loaded tables set for stored numbers, in one application-wide state.
 * Each family is found by its key object's address, then indexed by member number, so Set and Of
 * must be given the same object.
 */
#include "state/keys/TableCaps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/AppState.h"

namespace redoubt {
namespace {

// Marks a member without a cap, which leaves 0 usable as a real one.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

/// A few families with a few dozen members each: a stat's read walks past a handful of keys, then indexes.
struct Caps {
    std::vector<std::pair<const void*, std::vector<double>>> byKey;

    std::vector<double>* Find(const void* key) {
        const auto found = std::ranges::find(byKey, key, &std::pair<const void*, std::vector<double>>::first);
        return found == byKey.end() ? nullptr : &found->second;
    }
};

}  // namespace

void TableCaps::Set(const void* key, int member, double highest) {
    if (member < 0) return;
    Caps& caps = AppState<Caps>();
    std::vector<double>* members = caps.Find(key);
    if (!members) members = &caps.byKey.emplace_back(key, std::vector<double>()).second;
    const auto index = static_cast<std::size_t>(member);
    // A first cap for member 3 makes four entries, with 0 to 2 left uncapped.
    if (members->size() <= index) members->resize(index + 1, kNone);
    double& cap = (*members)[index];
    // Repeated calls keep the highest: 5 and then 3 leaves 5. NaN is tested first because std::max
    // would keep it.
    cap = std::isnan(cap) ? highest : std::max(cap, highest);
}

std::optional<double> TableCaps::Of(const void* key, int member) {
    const std::vector<double>* members = AppState<Caps>().Find(key);
    if (!members || member < 0 || static_cast<std::size_t>(member) >= members->size()) return std::nullopt;
    const double cap = (*members)[static_cast<std::size_t>(member)];
    if (std::isnan(cap)) return std::nullopt;
    return cap;
}

}  // namespace redoubt
