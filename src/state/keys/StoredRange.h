#pragma once

#include <limits>
#include <type_traits>

namespace redoubt {

/// The values that every reader of a stored number can take. A read clamps to them, whatever the save holds,
/// and leaves the save as it is; what is not a number reads as the lowest.
template <class Value>
struct Range {
    /// None declared: a stored number can't be left so.
    constexpr Range() = default;
    constexpr Range(Value lowest, Value highest, bool isCappedByTable = false)
        : lowest(lowest), highest(highest), isCappedByTable(isCappedByTable), isDeclared(true) {}

    constexpr Value Clamp(Value value) const {
        if (!(value >= lowest)) return lowest;
        return value > highest ? highest : value;
    }

    Value lowest{};
    Value highest{};
    /// The tables lower `highest` for each id as the rules load them (`Stored::CapAt`).
    bool isCappedByTable = false;
    bool isDeclared = false;
};

/// What a value that is not a number declares.
struct NoRange {};

template <class Value>
constexpr bool kIsStoredNumber = std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>;

template <class Value>
using RangeOf = std::conditional_t<kIsStoredNumber<Value>, Range<Value>, NoRange>;

/// A count, a wave, a serial number: anything from `lowest` up.
template <class Value = int>
constexpr Range<Value> NotBelow(Value lowest) {
    return {lowest, std::numeric_limits<Value>::max()};
}

constexpr Range<int> Between(int lowest, int highest) {
    return {lowest, highest};
}

/// A level or a count from `lowest` up to the highest that the tables let each member reach.
constexpr Range<int> UpToTheTable(int lowest) {
    return {lowest, std::numeric_limits<int>::max(), true};
}

/// The most of any balance: far past what play makes, and a figure that every counter still shows whole.
inline constexpr float kMostOfABalance = 1e15f;

/// A balance, a statistic or a progress.
constexpr Range<float> kAmount{0, kMostOfABalance};

}  // namespace redoubt
