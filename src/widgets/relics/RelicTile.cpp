/*
 * Dresses a tile for a relic; any rarity other than Rare gets the epic background.
 */
#include "widgets/relics/RelicTile.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(RelicTile);

void RelicTile::SetUp(const RelicData& relic) {
    const bool isRare = relic.typeRarityRelic == TypeRarityRelic::Rare;
    bgRare.SetActive(isRare);
    bgEpic.SetActive(!isRare);
    icon.SetPicture("relics/" + EnumName(relic.typeRelic));
}

}  // namespace redoubt
