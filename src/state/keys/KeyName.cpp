#include "state/keys/KeyName.h"

#include <cstdint>
#include <unordered_map>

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

struct IdentityHash {
    std::size_t operator()(const KeyIdentity& key) const noexcept {
        return (reinterpret_cast<std::uintptr_t>(key.name) * 31 + key.first.number) * 31 + key.second.number;
    }
};

SuffixIdentity IdentityOf(const KeySuffix& suffix) {
    return {suffix.names, suffix.number};
}

std::string Spelt(const KeySuffix& suffix) {
    return suffix.names ? suffix.names->Name(suffix.number) : std::to_string(suffix.number);
}

template <class Spell>
const NumberKey& Prepared(const KeyIdentity& identity, Spell spell) {
    auto& keys = AppState<std::unordered_map<KeyIdentity, NumberKey, IdentityHash>>();
    const auto found = keys.find(identity);
    return found != keys.end() ? found->second : keys.emplace(identity, spell()).first->second;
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
