/*
 * Colours the frame and the glow by a module's rarity, picks the picture by its kind, and keeps
 * the colour for RarityColor.
 */
#include "menu/tech/TechTile.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(TechTile);

void TechTile::SetUp(const ItemTechSystemData& module) {
    rarityColor_ = Color::Named("tech-" + EnumName(module.typeRarityTech));
    Sibling<Widget>().SetStroke(rarityColor_);
    glow_.SetColor(rarityColor_);
    icon.SetPicture("tech/" + EnumName(module.typeTech));
}

}  // namespace redoubt
