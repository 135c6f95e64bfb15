#include "state/keys/KeyName.h"

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/AppState.h"

namespace redoubt {
namespace {

struct SuffixIdentity {
    const EnumTable* names = nullptr;
    int number = 0;

    bool operator==(const SuffixIdentity&) const = default;
};

struct KeyIdentity {
    const KeyName* name;
    SuffixIdentity first{}, second{};

    bool operator==(const KeyIdentity&) const = default;
};

std::size_t HashOf(const KeyIdentity& key) {
    const auto mixed =
        (reinterpret_cast<std::uintptr_t>(key.name) * 31 + static_cast<std::uintptr_t>(key.first.number)) *
            31 +
        static_cast<std::uintptr_t>(key.second.number);
    return mixed * 0x9E3779B97F4A7C15u >> 32;  // The low bits of an address say little.
}

SuffixIdentity IdentityOf(const KeySuffix& suffix) {
    return {suffix.names, suffix.number};
}

std::string Spelt(const KeySuffix& suffix) {
    return suffix.names ? suffix.names->Name(suffix.number) : std::to_string(suffix.number);
}

/// The keys spelt so far. A stat is read many times a frame, each time by its identity: an open table, in
/// which most look-ups end at the first slot, finds it with no division and no pointer to follow but its own.
class PreparedKeys {
public:
    template <class Spell>
    const NumberKey& Find(const KeyIdentity& identity, Spell spell) {
        if (slots_.empty()) slots_.resize(kFirstSize);
        Slot& slot = SlotOf(identity);
        if (slot.key) return *slot.key;
        const NumberKey& added = keys_.emplace_back(spell());
        slot = {identity, &added};
        if (2 * keys_.size() > slots_.size()) Grow();
        return added;
    }

private:
    static constexpr std::size_t kFirstSize = 256;

    struct Slot {
        KeyIdentity identity{};
        const NumberKey* key = nullptr;
    };

    /// The slot that holds the identity, or the empty one where it belongs.
    Slot& SlotOf(const KeyIdentity& identity) {
        std::size_t slot = HashOf(identity) & (slots_.size() - 1);
        while (slots_[slot].key && !(slots_[slot].identity == identity))
            slot = (slot + 1) & (slots_.size() - 1);
        return slots_[slot];
    }

    void Grow() {
        std::vector<Slot> old(2 * slots_.size());
        std::swap(old, slots_);
        for (const Slot& kept : old) {
            if (kept.key) SlotOf(kept.identity) = kept;
        }
    }

    std::deque<NumberKey> keys_;  // Where they stay while the table grows.
    std::vector<Slot> slots_;
};

template <class Spell>
const NumberKey& Prepared(const KeyIdentity& identity, Spell spell) {
    return AppState<PreparedKeys>().Find(identity, spell);
}

}  // namespace

const NumberKey& KeyName::Key() const {
    return Prepared({this}, [&] { return text_; });
}

const NumberKey& KeyName::Key(KeySuffix suffix) const {
    return Prepared({this, IdentityOf(suffix)}, [&] { return text_ + Spelt(suffix); });
}

const NumberKey& KeyName::Key(KeySuffix first, KeySuffix second) const {
    return Prepared({this, IdentityOf(first), IdentityOf(second)},
                    [&] { return text_ + Spelt(first) + Spelt(second); });
}

}  // namespace redoubt
