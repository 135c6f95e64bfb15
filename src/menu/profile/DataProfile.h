#pragma once

#include <string>

#include "state/ids/IDInfo.h"

namespace redoubt {

/// One statistic of the profile.
struct DataProfile {
    std::string title() const;
    /// Its value, as the player reads it.
    std::string info() const;

    IDInfo id{};
};

}  // namespace redoubt
