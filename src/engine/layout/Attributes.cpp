/*
 * Converts the text of an element's attributes to typed values and reports bad ones with their
 * origin. The typed readers go through Lookup, which finds the item, marks it as read and, when
 * asked, fails if it is missing. The marks let a caller find attributes that nobody used.
 */
#include "engine/layout/Attributes.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Failures.h"
#include "engine/core/Text.h"

namespace redoubt {

const Attributes& Attributes::None() {
    static const Attributes none("a component added by code");
    return none;
}

std::string Attributes::Text(std::string_view name, std::optional<std::string_view> fallback) const {
    // No fallback means required, so a null result implies that there is a fallback to
    // dereference.
    const std::string* text = Lookup(name, !fallback);
    return text ? *text : std::string(*fallback);
}

bool Attributes::Bool(std::string_view name, std::optional<bool> fallback) const {
    const std::string* text = Lookup(name, !fallback);
    if (!text) return *fallback;
    if (*text != "true" && *text != "false") Fail(name, "must be true or false");
    return *text == "true";
}

int Attributes::Int(std::string_view name, std::optional<int> fallback) const {
    // Without a fallback, a missing attribute reaches Float, which fails for it.
    return fallback && !Has(name) ? *fallback : ToInt(Float(name));
}

float Attributes::Float(std::string_view name, std::optional<float> fallback) const {
    const std::string* text = Lookup(name, !fallback);
    if (!text) return *fallback;
    const std::optional<double> number = ParseNumber(*text);
    if (!number) Fail(name, "must be a number");
    return static_cast<float>(*number);
}

std::vector<float> Attributes::Floats(std::string_view name) const {
    std::vector<float> numbers;
    const std::string* text = Lookup(name);
    if (!text) return numbers;
    for (const std::string_view word : Words(*text)) {
        const std::optional<double> number = ParseNumber(word);
        if (!number) Fail(name, "must be numbers");
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers;
}

Vec2 Attributes::Vector(std::string_view name, std::optional<Vec2> fallback) const {
    // Settles the missing case first, since Floats returns an empty list for it instead of
    // failing.
    if (!Lookup(name, !fallback)) return *fallback;
    const std::vector<float> numbers = Floats(name);
    if (numbers.empty() || numbers.size() > 2) Fail(name, "must be one or two numbers");
    // For one number, front and back are the same element: "2" gives {2, 2}.
    return {numbers.front(), numbers.back()};
}

Color Attributes::Colour(std::string_view name, std::optional<Color> fallback) const {
    const std::string* text = Lookup(name, !fallback);
    // A malformed colour does not fall back; the fallback counts only when the attribute is
    // missing.
    const std::optional<Color> color = text ? Color::Parse(*text) : fallback;
    if (!color) Fail(name, "is no colour");
    return *color;
}

Picture Attributes::PictureOf(std::string_view name, bool required) const {
    const std::string* text = Lookup(name, required);
    if (!text || (text->empty() && !required)) return {};
    try {
        return Picture::Named(*text);
    } catch (const AssetError& error) {
        Fail(name, fmt::format("names no usable picture: {}", error.what()));
    }
}

void Attributes::Fail(std::string_view name, std::string_view problem) const {
    // Looks up without requiring, because a required lookup of a missing name would call Fail
    // again without end.
    const std::string* value = Lookup(name);
    throw AssetError(origin_, value ? fmt::format("{}=\"{}\" {}", name, *value, problem)
                                    : fmt::format("{} {}", name, problem));
}

void Attributes::Set(Item item) {
    // Erasing before adding keeps names unique; a replaced item moves to the end and takes the new
    // item's read mark.
    std::erase_if(items_, [&item](const Item& old) { return old.name == item.name; });
    items_.push_back(std::move(item));
}

const std::string* Attributes::Lookup(std::string_view name, bool required) const {
    const auto item = std::ranges::find(items_, name, &Item::name);
    if (item == items_.end()) {
        if (required) Fail(name, "is missing");
        return nullptr;
    }
    // Has marks too, as it comes through here. The pointer returned is good only until the next
    // Set.
    item->read = true;
    return &item->value;
}

}  // namespace redoubt
