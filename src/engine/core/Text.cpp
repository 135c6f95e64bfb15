/*
 * Cuts, searches and counts text, mostly by shortening a view from the front until nothing is
 * left. The views returned point into the caller's text, which must outlive them. Counting and
 * cutting by characters both go through TakeCharacter, so they agree on what a broken sequence
 * counts for.
 */
#include "engine/core/Text.h"

#include <bit>
#include <charconv>

namespace redoubt {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char32_t kReplacementCharacter = 0xFFFD;

}  // namespace

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    // Blank text has no first character, and `substr` would throw for `npos`.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, even if empty: "a,," gives "a", "" and "", and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // Trimming before each word means that no word is empty, so every round shortens the text.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would be found at 0 for ever. Replacements aren't searched again: "aa" to
    // "a" turns "aaa" into "aa".
    for (auto at = text.find(what); at != text.npos && !what.empty(); at = text.find(what)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that doesn't fit, so "12px" gives 12 but ends early and
    // is refused.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: none for ASCII, three for 0xE2. A single one
    // marks a continuation byte, which can't come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    // Keeps the lead's payload bits, to which each further byte adds six: E2 82 AC goes 0x2, 0x82,
    // 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that doesn't fit stays in the text, to be read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    // `rest` is the tail of `text`, so the difference in size is the number of bytes taken.
    return text.substr(0, text.size() - rest.size());
}

}  // namespace redoubt
