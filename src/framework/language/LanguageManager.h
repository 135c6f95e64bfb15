#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NumberText.h"
#include "framework/events/Multicast.h"
#include "framework/language/LanguageAssets.h"

namespace redoubt {

/// The player's language, and every text in it.
class LanguageManager {
public:
    /// The stored choice, else the one that suits the device.
    static const std::string& language();
    static void SetLanguage(std::string language);
    /// The language that the save in a data folder chose, read beside a copy of the game that may be playing
    /// it, which may have changed it since it started; the default one where the save chose none or can't be
    /// read.
    static std::string ChosenIn(const std::string& dataFolder);
    static Multicast& onChangeLanguage();

    /// The key's text; failing that, its text in the default language; failing that, the key itself.
    static std::string GetText(std::string_view key) { return GetText(key, language()); }
    static std::string GetText(std::string_view key, std::string_view language);
    static bool HasText(std::string_view key);

    /// The key's text with texts or numbers in place of {0}, {1} and so on.
    template <class... Arguments>
    static std::string Format(std::string_view key, const Arguments&... arguments) {
        const std::string texts[] = {AsText(arguments)...};
        return Compose(GetText(key), texts);
    }
    /// A placeholder without an argument is left as it stands.
    static std::string Compose(std::string_view pattern, std::span<const std::string> arguments);

    /// The keys that were asked for and that no sheet has.
    static const std::vector<std::string>& MissingKeys();

    static LanguageAssets& languageAssets();
    /// Forgets the sheets and the language; both are read again when next needed.
    static void Reload();

private:
    template <class T>
    static std::string AsText(const T& argument) {
        if constexpr (std::is_arithmetic_v<T>) {
            return ToText(argument);
        } else {
            return std::string(argument);
        }
    }
};

}  // namespace redoubt
