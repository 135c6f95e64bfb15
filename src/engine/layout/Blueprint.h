#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/Attributes.h"

namespace redoubt {

/// One element of a layout, ready to be built: its includes are expanded and its styles applied.
struct Blueprint {
    /// Reads the layout "layouts/<name>.xml".
    static Blueprint Load(std::string_view name);
    static Blueprint Parse(std::string_view xml, std::string_view fileName);
    /// See `Layout::ValuesWritten`.
    static std::set<std::string> ValuesWritten(std::string_view tag, std::string_view attribute);

    /// Whether this is a `<Component/>` of its parent rather than a `<node>`.
    bool IsComponent() const { return tag.front() >= 'A' && tag.front() <= 'Z'; }

    std::string tag;
    Attributes attributes;
    std::vector<Blueprint> children;
};

}  // namespace redoubt
