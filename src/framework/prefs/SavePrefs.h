#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Preferences.h"

namespace redoubt {

/// The key of a number, in its plain and its encoded form. Reading through one that is kept encodes nothing
/// and allocates nothing.
struct NumberKey {
    NumberKey(std::string_view name);
    NumberKey(const std::string& name) : NumberKey(std::string_view(name)) {}
    NumberKey(const char* name) : NumberKey(std::string_view(name)) {}

    PreferenceKey plain;
    PreferenceKey encoded;
};

/// Typed access to the preferences. A number is stored as a scrambled 32-bit float under its encoded key, so
/// an integer is exact up to 2^24; a plain number under the plain key serves as its default.
class SavePrefs {
public:
    static int GetInt(const NumberKey& key, int fallback = 0);
    static float GetFloat(const NumberKey& key, float fallback = 0);
    static std::string GetString(const PreferenceKey& key, std::string_view fallback = "");
    /// The scrambled number alone, when there is a readable one.
    static std::optional<float> FindNumber(const NumberKey& key);

    static void SetInt(const NumberKey& key, int value) { SetFloat(key, static_cast<float>(value)); }
    static void SetFloat(const NumberKey& key, float value);
    static void SetString(const PreferenceKey& key, std::string value);

    static void DeleteKey(const NumberKey& key) { Preferences::DeleteKey(key.encoded); }
    static void DeleteKeyString(const PreferenceKey& key) { Preferences::DeleteKey(key); }
    static void DeleteAll() { Preferences::DeleteAll(); }
};

}  // namespace redoubt
