#include "state/keys/KeyName.h"

#include <cstdint>
#include <unordered_map>

#include "engine/core/AppState.h"

namespace redoubt {
namespace {

struct KeyIdentity {
    const KeyName* name;
    const EnumTable* names = nullptr;
    int number = 0;

    bool operator==(const KeyIdentity&) const = default;
};

struct IdentityHash {
    std::size_t operator()(const KeyIdentity& key) const noexcept {
        return reinterpret_cast<std::uintptr_t>(key.name) * 31 + key.number;
    }
};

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
    return Prepared({this, suffix.names, suffix.number}, [&] {
        return text_ + (suffix.names ? suffix.names->Name(suffix.number) : std::to_string(suffix.number));
    });
}

}  // namespace redoubt
