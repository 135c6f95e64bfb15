#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The workshop's tabs. The names are part of stored keys.
NAMED_ENUM(UpgraderGroupID, ATTACK, DEFENSE, RESOURCE, SATELLITE);

}  // namespace redoubt
