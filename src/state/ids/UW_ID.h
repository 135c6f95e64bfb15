#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The ultimate weapons. The names are part of stored keys.
NAMED_ENUM(UW_ID, TOMAHAWK, HIGHLIGHT, SHOCKWAVE, VOID_NEXUS, THUNDER_BOLT, GOLDEN_SANCTUARY, ANTI_FORCE);

}  // namespace redoubt
