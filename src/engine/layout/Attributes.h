#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/graphics/Picture.h"

namespace redoubt {

/// What a layout says of one element, its styles included. Reading without a fallback makes the attribute
/// required; a missing or malformed one is an `AssetError` that names the file and the line.
class Attributes {
public:
    struct Item {
        std::string name;
        std::string value;
        /// An attribute that nothing reads is a typing mistake.
        mutable bool read = false;
    };

    static const Attributes& None();

    Attributes() = default;
    explicit Attributes(std::string origin) : origin_(std::move(origin)) {}

    bool Has(std::string_view name) const { return Lookup(name) != nullptr; }
    std::string Text(std::string_view name, std::optional<std::string_view> fallback = {}) const;
    bool Bool(std::string_view name, std::optional<bool> fallback = {}) const;
    int Int(std::string_view name, std::optional<int> fallback = {}) const;
    float Float(std::string_view name, std::optional<float> fallback = {}) const;
    /// Numbers with blanks between them; none when the attribute is missing.
    std::vector<float> Floats(std::string_view name) const;
    /// "x y", or one number for both.
    Vec2 Vector(std::string_view name, std::optional<Vec2> fallback = {}) const;
    Color Colour(std::string_view name, std::optional<Color> fallback = {}) const;
    /// The picture that the attribute names; no picture when an optional one is missing or empty.
    Picture PictureOf(std::string_view name, bool required = true) const;

    template <NamedEnum E>
    E Enum(std::string_view name, std::optional<E> fallback = {}) const {
        const std::string* text = Lookup(name, !fallback);
        const std::optional<E> member = text ? EnumFromName<E>(*text) : fallback;
        if (!member) Fail(name, "names no " + std::string(EnumTableOf(E{}).TypeName()));
        return *member;
    }

    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

    /// Adds an attribute, or replaces the one of that name.
    void Set(Item item);
    const std::vector<Item>& Items() const { return items_; }
    const std::string& Origin() const { return origin_; }

private:
    const std::string* Lookup(std::string_view name, bool required = false) const;

    std::vector<Item> items_;
    std::string origin_;
};

}  // namespace redoubt
