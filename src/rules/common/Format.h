#pragma once

#include <string_view>

#include "engine/core/Enum.h"

namespace redoubt {

/// How a stat's value is shown.
NAMED_ENUM(Format, NUMBER, PERCENT, SECOND);

/// The mark that follows a value of that format.
constexpr std::string_view UnitOf(Format format) {
    return format == Format::PERCENT ? "%" : format == Format::SECOND ? "s" : "";
}

}  // namespace redoubt
