#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// How rare a tech module is. The numbers are stored.
NAMED_ENUM(TypeRarityTech, Common, UnCommon, UnCommonPlus, Rare, RarePlus, Legendary, LegendaryPlus, Artifact,
           ArtifactPlus, Heirloom);

}  // namespace redoubt
