/*
 * Looks up one relic of the stored draw, giving nullopt without a draw or past its end.
 */
#include "menu/events/EventRelics.h"

#include "state/GameDatas.h"

namespace redoubt {

std::optional<RelicData> DrawnRelic(std::size_t index) {
    const std::optional<AllChallengeData> draw = GameDatas::LoadAllRelicItems();
    if (!draw || index >= draw->items.size()) return std::nullopt;
    return draw->items[index];
}

}  // namespace redoubt
