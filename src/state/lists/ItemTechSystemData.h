#pragma once

#include "state/ids/TypeClassTechSystem.h"
#include "state/ids/TypeRarityTech.h"
#include "state/ids/TypeTech.h"
#include "state/lists/ItemList.h"

namespace redoubt {

/// A tech module in the player's inventory.
struct ItemTechSystemData {
    TypeRarityTech typeRarityTech{};
    TypeTech typeTech{};
    TypeClassTechSystem typeClassTechSystem{};
    int level = 0;
    bool isUniqueEffect = false;
    int uniqueTech = 0;  ///< The serial number.

    bool operator==(const ItemTechSystemData&) const = default;
};

using AllTechSystem = ItemList<ItemTechSystemData>;

}  // namespace redoubt
