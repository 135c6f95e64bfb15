/*
 * Holds the text steps behind `Parse`: decimal signs, flags, numbers and lists.
 */
#include "framework/authoring/Extension.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Text.h"
#include "engine/platform/Device.h"

namespace redoubt::ProjectTools {

std::string Extension::WithDecimalPoints(std::string_view cell) {
    // This runs for text cells too: in English, "a,b" becomes "a.b".
    return Device::Language() == "en" ? ReplaceAll(cell, ",", ".") : std::string(cell);
}

std::optional<bool> Extension::ParseFlag(std::string_view text) {
    const auto spells = [text](std::string_view word) {
        return std::ranges::equal(Trim(text), word, {},
                                  [](unsigned char letter) { return std::tolower(letter); });
    };
    // Case and outer spaces are ignored, so " TRUE " is true, while "yes" gives nothing.
    return spells("true") || spells("false") ? std::optional(spells("true")) : std::nullopt;
}

std::optional<double> Extension::ParseLocalNumber(std::string_view text) {
    return ParseNumber(ReplaceAll(Trim(text), {&Device::CurrentCulture().decimalSeparator, 1}, "."));
}

std::vector<std::string> Extension::ListParts(std::string_view text) {
    const std::string bare = ReplaceAll(ReplaceAll(text, "[", ""), "]", "");
    const std::vector<std::string_view> parts = Split(bare, ';');
    // The parts are views into the local `bare`, so they are copied into strings before it goes
    // away.
    return {parts.begin(), parts.end()};
}

}  // namespace redoubt::ProjectTools
