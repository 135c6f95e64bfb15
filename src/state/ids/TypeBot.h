#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The support aircraft. The names are part of stored keys.
NAMED_ENUM(TypeBot, FireAircaft, ThunderAircaft, GoldenAircaft, SupportAircaft);

}  // namespace redoubt
