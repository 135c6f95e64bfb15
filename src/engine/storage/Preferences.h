#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace redoubt {

using PreferenceValue = std::variant<int, float, std::string>;

struct PreferenceEntries;

/// A key's text with its hash. Keep one to read its entry often at the least cost.
struct PreferenceKey {
    PreferenceKey(std::string keyText) : text(std::move(keyText)), hash(std::hash<std::string>{}(text)) {}
    PreferenceKey(std::string_view keyText) : PreferenceKey(std::string(keyText)) {}
    PreferenceKey(const char* keyText) : PreferenceKey(std::string(keyText)) {}

    bool operator==(const PreferenceKey& other) const { return text == other.text; }

    std::string text;
    std::size_t hash;

private:
    friend struct PreferenceEntries;

    /// The entry that the key led to, in the store that was open then: a key that is kept finds its entry
    /// again without a search.
    mutable void* entry_ = nullptr;
    mutable std::uint64_t store_ = 0;
};

/// An entry on its way to the disk. Its value is null when it was deleted.
struct PreferenceChange {
    std::string_view key;
    const PreferenceValue* value;
};

/// Integers, floats and texts under text keys, held in memory; `Storage` loads them and commits what changed.
/// An entry of another type than the one asked for reads as absent.
class Preferences {
public:
    static bool HasKey(const PreferenceKey& key) { return Find(key) != nullptr; }
    /// The entry, valid until it is next written, or null.
    static const PreferenceValue* Find(const PreferenceKey& key);

    static int GetInt(const PreferenceKey& key, int fallback = 0);
    static float GetFloat(const PreferenceKey& key, float fallback = 0);
    static std::string GetString(const PreferenceKey& key, std::string_view fallback = "");

    static void SetInt(const PreferenceKey& key, int value) { Set(key, value); }
    static void SetFloat(const PreferenceKey& key, float value) { Set(key, value); }
    static void SetString(const PreferenceKey& key, std::string value) { Set(key, std::move(value)); }

    static void DeleteKey(const PreferenceKey& key);
    static void DeleteAll();

    /// Every entry, in the order of its key, for the tools that compare whole saves.
    static std::vector<std::pair<std::string, PreferenceValue>> All();
    /// Every key that has been asked for since the save was opened, stored or not, in order, for the tools
    /// that spoil whatever the game reads.
    static std::vector<std::string> KeysAskedFor();

private:
    friend class Storage;

    static void Set(const PreferenceKey& key, PreferenceValue value);
    /// Adds an entry that is on disk already.
    static void Load(PreferenceKey key, PreferenceValue value);
    /// What was written or deleted since the last `ForgetChanges`.
    static std::vector<PreferenceChange> Changes();
    static void ForgetChanges();
};

}  // namespace redoubt
