#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace redoubt {

std::string_view Trim(std::string_view text);
/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
/// The number that the whole text spells, with a full stop as the decimal separator.
std::optional<double> ParseNumber(std::string_view text);

/// Takes the first character off a UTF-8 text that is not empty. A broken sequence gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
std::size_t CountCharacters(std::string_view text);
std::string_view FirstCharacters(std::string_view text, std::size_t count);

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A map by text whose look-ups take a view and allocate nothing.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

}  // namespace redoubt
