#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace redoubt {

/// Builds nodes from the XML files in "layouts/", named without that folder and the extension. They describe
/// scenes, screens and the things of the world alike; docs/layouts.md gives the format.
class Layout {
public:
    /// Builds the layout as the last child of `parent`, then activates it unless it says otherwise.
    static Node& Instantiate(std::string_view name, Node& parent);
    template <class T>
    static T& Instantiate(std::string_view name, Node& parent) {
        return Instantiate(name, parent).As<T>();
    }
    /// Builds the layout inactive: none of its hooks runs yet.
    static Node& InstantiateInactive(std::string_view name, Node& parent);
    /// Builds the layout onto a node that exists and is inactive.
    static void Fill(std::string_view name, Node& root);

    /// Reads the files ahead of their first use.
    static void Preload(std::string_view name);
    /// The values that the files give to an attribute of the elements of a tag, such as the names of the
    /// rows of a table that `<include layout="shop/GoldPack" basePack="gold_small"/>` asks for; as written,
    /// so without those that a parameter ("$name") fills, and without empty ones.
    static std::set<std::string> ValuesWritten(std::string_view tag, std::string_view attribute);
    /// Makes `xml` the layout of that name, in place of a file.
    static void Define(std::string_view name, std::string_view xml);
};

}  // namespace redoubt
