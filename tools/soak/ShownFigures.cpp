#include "soak/ShownFigures.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <string>

#include "engine/ui/Label.h"
#include "playtest/GameDriver.h"
#include "state/keys/StoredRange.h"

namespace redoubt {
namespace {

/// Every figure that play makes is a balance, a price, a reward or a stat, and none comes near the most of
/// a balance; a figure past it was made from a stored number that no play makes. A shown figure is rounded.
constexpr double kMostThatPlayMakes = kMostOfABalance * 1.001;

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

/// The text as the player reads it: the markup of rich text, such as colours and sprites, left out.
std::string Readable(std::string_view text) {
    std::string readable;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<') inTag = true;
        if (!inTag) readable += c;
        if (c == '>') inTag = false;
    }
    return readable;
}

/// What a figure's unit letter multiplies it by: 0 for a letter that is no unit.
double UnitOf(char letter) {
    switch (letter) {
        case 'K':
        case 'k': return 1e3;
        case 'M': return 1e6;
        case 'B':
        case 'b': return 1e9;
        case 'T': return 1e12;
        default: return 0;
    }
}

bool IsWord(std::string_view text, std::size_t at, std::string_view word) {
    if (text.substr(at, word.size()) != word) return false;
    const bool startsWord = at == 0 || !IsLetter(text[at - 1]);
    const std::size_t end = at + word.size();
    return startsWord && (end == text.size() || !IsLetter(text[end]));
}

}  // namespace

std::vector<std::string> FigureProblems(std::string_view shown) {
    std::vector<std::string> problems;
    const std::string text = Readable(shown);
    std::string lower;
    for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t at = 0; at < lower.size(); ++at) {
        if (IsWord(lower, at, "nan") || IsWord(lower, at, "inf") || IsWord(lower, at, "infinity")) {
            problems.push_back(fmt::format("\"{}\" shows what is not a number", text));
            break;
        }
    }

    for (std::size_t at = 0; at < text.size(); ++at) {
        // A figure starts with a digit that follows no letter, digit or point, as in "x5" and "Wave 3".
        const char before = at > 0 ? text[at - 1] : ' ';
        if (!IsDigit(text[at]) || IsLetter(before) || IsDigit(before) || before == '.') continue;
        std::size_t end = at;
        std::string digits;
        while (end < text.size() && (IsDigit(text[end]) || text[end] == ',' || text[end] == '.')) {
            if (text[end] != ',') digits += text[end];
            ++end;
        }
        // "1e+20", as a float too large for its format prints.
        const std::size_t sign =
            end + 1 < text.size() && (text[end + 1] == '+' || text[end + 1] == '-') ? 1 : 0;
        if (end + 1 + sign < text.size() && (text[end] == 'e' || text[end] == 'E') &&
            IsDigit(text[end + 1 + sign])) {
            digits += text.substr(end, 1 + sign);
            for (end += 1 + sign; end < text.size() && IsDigit(text[end]); ++end) digits += text[end];
        }
        const bool isNegative = at > 0 && text[at - 1] == '-' && (at == 1 || !IsDigit(text[at - 2]));
        double value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
        if (end < text.size() && UnitOf(text[end]) > 0 &&
            (end + 1 == text.size() || !IsLetter(text[end + 1])))
            value *= UnitOf(text[end]);
        if (isNegative) problems.push_back(fmt::format("\"{}\" shows a figure below zero", text));
        if (value > kMostThatPlayMakes)
            problems.push_back(fmt::format("\"{}\" shows a figure past what play makes", text));
        at = end;
    }
    return problems;
}

std::vector<std::string> ShownFigureProblems(GameDriver& game) {
    std::vector<std::string> problems;
    for (Widget* widget : game.Widgets("")) {
        const auto* label = dynamic_cast<const Label*>(widget);
        if (!label) continue;
        const std::string path = widget->node.Path();
        const std::string where = path.substr(path.rfind('/', path.rfind('/') - 1) + 1);
        for (const std::string& problem : FigureProblems(label->Text()))
            problems.push_back(fmt::format("{}: {}", where, problem));
    }
    return problems;
}

}  // namespace redoubt
