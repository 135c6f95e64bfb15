#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enum class together with its members' names, from the one list:
///     NAMED_ENUM(TypeScene, GameMenu, GamePlay, Arena = 5);
#define NAMED_ENUM(Type, ...)                                         \
    enum class Type { __VA_ARGS__ };                                  \
    inline const ::redoubt::EnumTable& EnumTableOf(Type) {            \
        static const ::redoubt::EnumTable table(#Type, #__VA_ARGS__); \
        return table;                                                 \
    }                                                                 \
    static_assert(true)

namespace redoubt {

/// The names and numbers of one enum's members, in the order of their declaration.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return typeName_; }
    const std::vector<Member>& Members() const { return members_; }
    /// A value that names no member is written as its number.
    std::string Name(int value) const;
    std::optional<int> Value(std::string_view name) const;

private:
    std::string_view typeName_;
    std::vector<Member> members_;
};

template <class E>
concept NamedEnum = requires(E e) {
    EnumTableOf(e);
};

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).Name(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const std::optional<int> value = EnumTableOf(E{}).Value(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> all;
        for (const auto& member : EnumTableOf(E{}).Members()) all.push_back(static_cast<E>(member.value));
        return all;
    }();
    return values;
}

}  // namespace redoubt
