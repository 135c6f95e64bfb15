#pragma once

#include "engine/core/Handle.h"

namespace redoubt {

class Node;

enum class DamageType { NORMAL, CRIT };

/// One hit. Its receiver scales `damage` in place, so a record handed to several targets carries that on.
struct Damager {
    float damage = 0;
    DamageType type = DamageType::NORMAL;
    /// Who steals life from the hit, and whom a reflection strikes. May be nobody.
    Handle<Node> objAttack{};
    bool isShockwave = false;
};

}  // namespace redoubt
