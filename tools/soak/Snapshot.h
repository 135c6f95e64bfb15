#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/Preferences.h"

namespace redoubt {

/// The whole save as it stands: every preference in memory, and the stored lists on disk beside them.
struct SaveSnapshot {
    std::vector<std::pair<std::string, PreferenceValue>> preferences;
    std::map<std::string, std::string> files;

    /// What the running game holds now, with the files of its folder.
    static SaveSnapshot Take(const std::filesystem::path& folder);

    std::string Encode() const;
    /// Nothing when the bytes were cut short.
    static std::optional<SaveSnapshot> Decode(std::string_view bytes);

    const PreferenceValue* Find(std::string_view key) const;
    /// The first few differences in words, leaving out one key; empty when the two saves are the same.
    std::vector<std::string> Differences(const SaveSnapshot& other, std::string_view ignoredKey = "") const;
};

std::string Describe(const PreferenceValue& value);

}  // namespace redoubt
