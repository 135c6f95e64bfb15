/*
 * Counts the equipped relics afresh on each call, by testing every type.
 */
#include "state/keys/LoadoutKeys.h"

#include <algorithm>

namespace redoubt {

int LoadoutKeys::IndexSlotRelic() {
    return static_cast<int>(std::ranges::count_if(EnumValues<TypeRelic>(), IsRelicEquiped));
}

}  // namespace redoubt
