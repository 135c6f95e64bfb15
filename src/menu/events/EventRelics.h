#pragma once

#include <cstddef>
#include <optional>

#include "state/lists/RelicData.h"

namespace redoubt {

/// The first relics of a cycle's draw are the rewards of the badge bar; the shop sells the rest.
constexpr std::size_t kBadgeBarRelics = 2;

/// One relic of the cycle's draw. Nothing when too few were left to draw.
std::optional<RelicData> DrawnRelic(std::size_t index);

}  // namespace redoubt
