#pragma once

#include <string>
#include <string_view>

/// The tags that put a currency's picture into a text.
namespace redoubt::TextIcon {

constexpr std::string_view gold = "<sprite name=icon_gold>";
constexpr std::string_view gem = "<sprite name=icon_gem>";

/// The icon, a blank and the value.
inline std::string AddIcon(std::string_view value, std::string_view icon) {
    return std::string(icon).append(" ").append(value);
}

}  // namespace redoubt::TextIcon
