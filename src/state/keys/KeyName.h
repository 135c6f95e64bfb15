#pragma once

#include <string_view>

#include "engine/core/Enum.h"
#include "framework/prefs/SavePrefs.h"

namespace redoubt {

/// What follows the prefix in a family's key: a decimal number, or the name of an enum's member.
struct KeySuffix {
    KeySuffix(int index) : number(index) {}
    template <NamedEnum E>
    KeySuffix(E member) : number(static_cast<int>(member)), names(&EnumTableOf(member)) {}

    int number;
    const EnumTable* names = nullptr;
};

/// The fixed text of a key, or of a family of keys, which one or two suffixes follow. Each key is spelt and
/// encoded once a run, and is then found by this object's address, so it must be a static one.
class KeyName {
public:
    constexpr KeyName(const char* text) : text_(text) {}
    KeyName(const KeyName&) = delete;
    KeyName& operator=(const KeyName&) = delete;

    const NumberKey& Key() const;
    const NumberKey& Key(KeySuffix suffix) const;
    const NumberKey& Key(KeySuffix first, KeySuffix second) const;

private:
    const char* text_;
};

}  // namespace redoubt
