/*
 * Stores numbers as encoded floats under encoded keys, and strings as given under their own keys.
 * A number is looked for in its encoded entry, then in the plain one, then in the caller's
 * fallback; writing touches the encoded entry alone.
 */
#include "framework/prefs/SavePrefs.h"

#include "engine/core/Math.h"
#include "framework/prefs/EncodingData.h"

namespace redoubt {

NumberKey::NumberKey(std::string_view name) : plain(name), encoded(EncodingData::EncodeKey(name)) {}

int SavePrefs::GetInt(const NumberKey& key, int fallback) {
    const std::optional<float> stored = FindNumber(key);
    return ToInt(stored ? *stored : static_cast<float>(Preferences::GetInt(key.plain, fallback)));
}

float SavePrefs::GetFloat(const NumberKey& key, float fallback) {
    const std::optional<float> stored = FindNumber(key);
    return stored ? *stored : Preferences::GetFloat(key.plain, fallback);
}

std::string SavePrefs::GetString(const PreferenceKey& key, std::string_view fallback) {
    return Preferences::GetString(key, fallback);
}

std::optional<float> SavePrefs::FindNumber(const NumberKey& key) {
    const auto* text = std::get_if<std::string>(Preferences::Find(key.encoded));
    // A missing entry, one of another type and a text that does not decode all give nothing, which
    // sends the getters on to the plain key.
    return text ? EncodingData::Decode(*text) : std::nullopt;
}

void SavePrefs::SetFloat(const NumberKey& key, float value) {
    Preferences::SetString(key.encoded, EncodingData::Encode(value));
}

void SavePrefs::SetString(const PreferenceKey& key, std::string value) {
    Preferences::SetString(key, std::move(value));
}

}  // namespace redoubt
