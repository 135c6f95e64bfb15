/*
 * Turns one cell into the type asked for, picking the parser at compile time. Decimal signs are
 * evened out first; a vector is then split and each part goes through `Parse` again. A cell that
 * does not fit comes back as an empty optional.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace redoubt::ProjectTools {

/// Reads the cells of an author's spreadsheet.
class Extension {
public:
    /// A number, a flag, an enum, a text, or a vector of them written "[a;b;c]". Nothing for a cell that
    /// holds no `T`.
    template <class T>
    static std::optional<T> Parse(std::string_view cell) {
        const std::string text = WithDecimalPoints(cell);
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<T, bool>) {
            // `bool` also counts as an arithmetic type, so it has to be tested before the numbers,
            // or "true" would be read as a number.
            return ParseFlag(text);
        } else if constexpr (NamedEnum<T>) {
            return EnumFromName<T>(text);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return As<T>(ParseLocalNumber(text));
        } else {
            return ParseList<typename T::value_type>(text);
        }
    }

private:
    template <class Number>
    static std::optional<Number> As(std::optional<double> value) {
        if constexpr (std::is_integral_v<Number>) {
            // A whole number must survive the trip to the integer type and back: 3.0 gives 3, but
            // 2.5 gives nothing.
            if (value && *value != static_cast<double>(ToInt<Number>(*value))) return std::nullopt;
            return value ? std::optional(ToInt<Number>(*value)) : std::nullopt;
        } else {
            return value;
        }
    }

    template <class Item>
    static std::optional<std::vector<Item>> ParseList(std::string_view text) {
        std::vector<Item> items;
        for (const std::string& part : ListParts(text)) {
            const std::optional<Item> item = Parse<Item>(part);
            // One bad part fails the whole list: "[1;x;3]" read as ints gives nothing, not 1 and
            // 3.
            if (!item) return std::nullopt;
            items.push_back(*item);
        }
        return items;
    }

    static std::string WithDecimalPoints(std::string_view cell);
    static std::optional<bool> ParseFlag(std::string_view text);
    static std::optional<double> ParseLocalNumber(std::string_view text);
    static std::vector<std::string> ListParts(std::string_view text);
};

}  // namespace redoubt::ProjectTools
