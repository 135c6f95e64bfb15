#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"

namespace redoubt {

/// The language that a device starts in, by the code of its own.
struct RegionDefault {
    std::string region;
    std::string language;
};

/// Every text of the game by language and key, from tab-separated sheets.
class LanguageAssets {
public:
    /// Reads "data/languages.json" and every sheet in "language/".
    static LanguageAssets Load();

    /// Adds a sheet's texts. A key that a language has already keeps its earlier text.
    void AddSheet(std::string_view sheet);

    const std::string& LanguageDefault() const;
    /// In the order of the sheets' columns.
    const std::vector<std::string>& Languages() const { return languages_; }
    const std::string* Find(std::string_view language, std::string_view key) const;

    std::string languageDefault;
    std::vector<RegionDefault> regionDefaults;

private:
    std::vector<std::string> languages_;
    TextMap<TextMap<std::string>> dictionaryLanguage;
};

}  // namespace redoubt
