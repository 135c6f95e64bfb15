#pragma once

#include <type_traits>

#include "framework/events/EventDispatcher.h"
#include "state/keys/KeyName.h"
#include "state/keys/StoredForm.h"
#include "state/keys/StoredRange.h"
#include "state/keys/TableCaps.h"

namespace redoubt {

/// One stored value, or with an `Id` a family of them. Calling it reads; no value is ever cached. A number
/// declares the range that every reader of it can take.
///     static constexpr Stored<int, CardID> GetLevelCard{"CardLevel", {.range = UpToTheTable(0)}};
template <class Form, class... Id>
class Stored {
public:
    using Value = typename StoredForm<Form>::Value;

    struct Options {
        /// What an absent key reads as.
        typename StoredForm<Form>::Initial initial{};
        /// Turns the value offered into the one to store.
        Value (*adjust)(Value) = nullptr;
        /// What the value read is held within, whatever the save holds.
        RangeOf<Value> range{};
        /// Ignores a value that is no greater than the stored one.
        bool onlyRises = false;
        /// Posted after every write, with 0 or, when `postsId`, with the id.
        EventID posts = EventID::None;
        bool postsId = false;
    };

    constexpr Stored(const char* name, Options options = {}) : name_(name), options_(options) {
        if constexpr (kIsStoredNumber<Value>) {
            if (!options.range.isDeclared)
                throw "a stored number declares the range that its readers can take";
        }
    }

    Value operator()(Id... id) const {
        const Value value = StoredForm<Form>::Read(Key(id...), options_.initial);
        if constexpr (kIsStoredNumber<Value>) {
            return Held(options_.range.Clamp(value), id...);
        } else {
            return value;
        }
    }

    /// The highest that the tables let the member reach, below the declared range's.
    void CapAt(Id... id, Value highest) const requires(kIsStoredNumber<Value> && sizeof...(Id) <= 1) {
        TableCaps::Set(this, Member(id...), static_cast<double>(highest));
    }

    void Set(Id... id, Value value) const {
        if (options_.adjust) value = options_.adjust(value);
        if (options_.onlyRises && !(value > (*this)(id...))) return;
        StoredForm<Form>::Write(Key(id...), value);
        if (options_.posts == EventID::None) return;
        EventDispatcher::PostEvent(options_.posts, options_.postsId ? (0 + ... + KeySuffix(id).number) : 0);
    }

    void Add(Id... id, Value amount) const requires std::is_arithmetic_v<Value> {
        if constexpr (std::is_integral_v<Value>) {
            Set(id..., ToInt(static_cast<double>((*this)(id...)) + amount));
        } else {
            Set(id..., (*this)(id...) + amount);
        }
    }

    void Delete(Id... id) const { Preferences::DeleteKey(StoredForm<Form>::EntryOf(Key(id...))); }
    /// Whether anything is stored, even a value equal to the initial one.
    bool IsStored(Id... id) const { return Preferences::HasKey(StoredForm<Form>::EntryOf(Key(id...))); }

    const NumberKey& Key(Id... id) const { return name_.Key(id...); }

private:
    /// The member's number among the family's caps: its id's, or 0 for a single value.
    static int Member(Id... id) { return (0 + ... + KeySuffix(id).number); }

    Value Held(Value value, [[maybe_unused]] Id... id) const {
        if constexpr (sizeof...(Id) <= 1) {
            if (!options_.range.isCappedByTable) return value;
            const std::optional<double> cap = TableCaps::Of(this, Member(id...));
            if (cap && static_cast<double>(value) > *cap) return static_cast<Value>(*cap);
        }
        return value;
    }

    KeyName name_;
    Options options_;
};

/// A second name for a key, which writes it: `UpgradeCard(id, level)`.
template <class Form, class... Id>
class Setter {
public:
    constexpr explicit Setter(const Stored<Form, Id...>& key) : key_(key) {}

    void operator()(Id... id, typename StoredForm<Form>::Value value) const { key_.Set(id..., value); }

private:
    const Stored<Form, Id...>& key_;
};

/// A second name for a key, which writes one fixed value: `UnlockCard(id)`.
template <class Form, class... Id>
class FixedSetter {
public:
    using Value = typename StoredForm<Form>::Value;

    constexpr FixedSetter(const Stored<Form, Id...>& key, Value value) : key_(key), value_(value) {}

    void operator()(Id... id) const { key_.Set(id..., value_); }

private:
    const Stored<Form, Id...>& key_;
    Value value_;
};

/// The `adjust` of a flag that can only be raised.
constexpr bool AlwaysTrue(bool) {
    return true;
}

/// The `adjust` of a number with bounds.
template <int kLowest, int kHighest>
constexpr int Clamped(int value) {
    return value < kLowest ? kLowest : value > kHighest ? kHighest : value;
}

}  // namespace redoubt
