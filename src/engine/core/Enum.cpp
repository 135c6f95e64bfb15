/*
 * Turns the text of an enum's declaration into name and number pairs, which are then searched in
 * order, either way.
 */
#include "engine/core/Enum.h"

#include "engine/core/Text.h"

namespace redoubt {

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : typeName_(typeName) {
    int next = 0;
    for (const std::string_view item : Split(declaration, ',')) {
        // An empty item, as after a trailing comma, takes no number.
        if (Trim(item).empty()) continue;
        const auto sides = Split(item, '=');
        if (sides.size() > 1) next = std::stoi(std::string(sides[1]));
        // "GamePlay, Arena = 5, Last" gives 0, 5 and 6.
        members_.push_back({std::string(Trim(sides[0])), next++});
    }
}

std::string EnumTable::Name(int value) const {
    for (const Member& member : members_) {
        if (member.value == value) return member.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::Value(std::string_view name) const {
    for (const Member& member : members_) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace redoubt
