/*
 * Loads the default languages from a settings table and the texts from tab-separated sheets. Load
 * starts from the settings and passes each sheet to AddSheet, which files the cells by language
 * and key for Find to look up. LanguageDefault needs only the settings and the device's own
 * language.
 */
#include "framework/language/LanguageAssets.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "engine/platform/Device.h"

namespace redoubt {
namespace {

constexpr std::string_view kSettingsTable = "data/languages.json";

std::string TextOfCell(std::string_view cell) {
    return ReplaceAll(ReplaceAll(ReplaceAll(cell, "\\n", "\n"), "\"", ""), "[*]", "\n");
}

/// The defaults, without a text yet.
LanguageAssets ReadSettings(const Table& settings) {
    LanguageAssets assets;
    assets.languageDefault = settings["languageDefault"].Text();
    assets.regionDefaults = settings["regionDefaults"].Map([](const Table& row) {
        return RegionDefault{row["region"].Text(), row["language"].Text()};
    });
    return assets;
}

REGISTER_TABLE(kSettingsTable, ReadSettings);

}  // namespace

LanguageAssets LanguageAssets::Load() {
    LanguageAssets assets = TableReaders::Records(kSettingsTable, ReadSettings);
    for (const std::string& sheet : Assets::List("language", ".tsv")) assets.AddSheet(Assets::Read(sheet));
    return assets;
}

void LanguageAssets::AddSheet(std::string_view sheet) {
    const std::vector<std::string_view> lines = Split(sheet, '\n');
    const std::vector<std::string_view> header = Split(Trim(lines.front()), '\t');

    // Column 0 holds the keys, so its pointer stays null and the loops start at 1. The pointers
    // are kept while later columns are inserted, so the outer map must not move its values as it
    // grows.
    std::vector<TextMap<std::string>*> tables(header.size());
    for (std::size_t column = 1; column < header.size(); ++column) {
        const auto [table, isNew] = dictionaryLanguage.try_emplace(std::string(header[column]));
        // A language met in an earlier sheet reuses its table and is not listed twice.
        if (isNew) languages_.push_back(table->first);
        tables[column] = &table->second;
    }

    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string_view> cells = Split(Trim(lines[line]), '\t');
        // A short line leaves its last languages without the key, and cells beyond the header are
        // ignored.
        for (std::size_t column = 1; column < std::min(cells.size(), tables.size()); ++column) {
            tables[column]->try_emplace(std::string(cells.front()), TextOfCell(cells[column]));
        }
    }
}

const std::string& LanguageAssets::LanguageDefault() const {
    const auto found = std::ranges::find(regionDefaults, Device::Language(), &RegionDefault::region);
    return found != regionDefaults.end() ? found->language : languageDefault;
}

const std::string* LanguageAssets::Find(std::string_view language, std::string_view key) const {
    const auto table = dictionaryLanguage.find(language);
    if (table == dictionaryLanguage.end()) return nullptr;
    const auto text = table->second.find(key);
    return text != table->second.end() ? &text->second : nullptr;
}

}  // namespace redoubt
