#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The groups of the research list.
NAMED_ENUM(SubjectType, MAIN_RESEARCH, ATTACK_RESEARCH, DEFENSE_RESEARCH, GOLD_RESEARCH, ULTIMATE_WEAPON,
           SUPPORT_RESEARCH);

}  // namespace redoubt
