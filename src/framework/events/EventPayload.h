#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Math.h"

namespace redoubt {

/// The one value that goes with an event, or none. A text is only borrowed, for the length of the post.
class EventPayload {
public:
    EventPayload() = default;
    EventPayload(int number) : value_(number) {}
    EventPayload(float number) : value_(number) {}
    EventPayload(Vec2 position) : value_(position) {}
    EventPayload(std::string_view text) : value_(text) {}
    EventPayload(const std::string& text) : value_(std::string_view(text)) {}
    template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
    EventPayload(Enum member) : value_(static_cast<int>(member)) {}

    /// The value as an int, an enum, a float, a `Vec2` or a `std::string_view`. Throws when it is another.
    template <class T>
    T As() const {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(std::get<int>(value_));
        } else {
            return std::get<T>(value_);
        }
    }

private:
    std::variant<std::monostate, int, float, Vec2, std::string_view> value_;
};

}  // namespace redoubt
