#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Enum.h"

/// Ids of the form "prefix_content", and enum names in any case.
namespace redoubt::StringExtensions {

inline std::string_view GetPrefix(std::string_view id) {
    const std::size_t mark = id.find('_');
    return mark == std::string_view::npos ? "" : id.substr(0, mark);
}

inline std::string_view GetContent(std::string_view id) {
    const std::size_t mark = id.find('_');
    return mark == std::string_view::npos ? "" : id.substr(mark + 1);
}

/// The member of that name, else `None`.
template <NamedEnum E>
E ToEnum(std::string_view name) {
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    for (const E member : EnumValues<E>()) {
        if (std::ranges::equal(EnumName(member), name, {}, lower, lower)) return member;
    }
    return E::None;
}

template <NamedEnum E>
bool IsEnum(std::string_view name) {
    return ToEnum<E>(name) != E::None;
}

}  // namespace redoubt::StringExtensions
