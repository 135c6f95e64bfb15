/*
 * Keeps the chosen language and the loaded sheets in the app state and turns keys into text. Both
 * are loaded on first use, and the language falls back on the default that the sheets' settings
 * give. SetLanguage stores the choice and then calls the listeners, while Reload drops both
 * without calling them.
 */
#include "framework/language/LanguageManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "framework/prefs/SavePrefs.h"

namespace redoubt {
namespace {

constexpr std::string_view kLanguageKey = "Language";

struct Localisation {
    std::optional<LanguageAssets> assets;
    std::optional<std::string> languageSave;
    Multicast onChangeLanguage;
    std::vector<std::string> missingKeys;
};

const std::string* FindText(std::string_view key, std::string_view language) {
    const LanguageAssets& assets = LanguageManager::languageAssets();
    const std::string* text = assets.Find(language, key);
    return text ? text : assets.Find(assets.LanguageDefault(), key);
}

void NoteMissing(std::string_view key) {
    auto& missing = AppState<Localisation>().missingKeys;
    // A missing key is logged once, however often its text is asked for.
    if (key.empty() || std::ranges::find(missing, key) != missing.end()) return;
    Log::Warning("language/*.tsv: no sheet has the key \"" + missing.emplace_back(key) + "\"");
}

}  // namespace

// The reference points into the app state: SetLanguage changes the string behind it and Reload
// destroys it, so copy the string to keep it.
const std::string& LanguageManager::language() {
    auto& language = AppState<Localisation>().languageSave;
    if (!language) language = SavePrefs::GetString(kLanguageKey, languageAssets().LanguageDefault());
    return *language;
}

void LanguageManager::SetLanguage(std::string language) {
    SavePrefs::SetString(kLanguageKey, language);
    // Replaced before the listeners run, so that those which ask for a text already get the new
    // language.
    AppState<Localisation>().languageSave = std::move(language);
    onChangeLanguage().Invoke();
}

std::string LanguageManager::ChosenIn(const std::string& dataFolder) {
    return Storage::PeekText(dataFolder, kLanguageKey).value_or(languageAssets().LanguageDefault());
}

Multicast& LanguageManager::onChangeLanguage() {
    return AppState<Localisation>().onChangeLanguage;
}

std::string LanguageManager::GetText(std::string_view key, std::string_view language) {
    if (const std::string* text = FindText(key, language)) return *text;
    NoteMissing(key);
    return std::string(key);
}

bool LanguageManager::HasText(std::string_view key) {
    return FindText(key, language()) != nullptr;
}

std::string LanguageManager::Compose(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    const char* const end = pattern.data() + pattern.size();
    for (const char* next = pattern.data(); next != end; ++next) {
        if (*next == '{') {
            std::size_t index = 0;
            const auto [close, error] = std::from_chars(next + 1, end, index);
            // Without a "}" straight after the digits, or with an index past the arguments, the
            // brace is copied as plain text and reading goes on behind it.
            if (error == std::errc() && close != end && *close == '}' && index < arguments.size()) {
                text += arguments[index];
                // Leaves next on the "}" for the loop to step past. The inserted argument isn't
                // scanned, so a "{1}" inside it stays as it is.
                next = close;
                continue;
            }
        }
        text += *next;
    }
    return text;
}

const std::vector<std::string>& LanguageManager::MissingKeys() {
    return AppState<Localisation>().missingKeys;
}

LanguageAssets& LanguageManager::languageAssets() {
    auto& assets = AppState<Localisation>().assets;
    if (!assets) assets = LanguageAssets::Load();
    return *assets;
}

void LanguageManager::Reload() {
    auto& localisation = AppState<Localisation>();
    localisation.assets.reset();
    localisation.languageSave.reset();
}

}  // namespace redoubt
