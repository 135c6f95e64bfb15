/*
 * Fills one shared sheet with the names, pictures, colour and level of the module it is given,
 * replacing what the previous module left there.
 */
#include "menu/tech/PanelTechInfor.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/language/LanguageManager.h"

namespace redoubt {
namespace {

// The text key is the prefix plus the member's name, so renaming a member also changes the key
// that is looked up.
std::string NameOf(NamedEnum auto member) {
    return LanguageManager::GetText("tech_" + EnumName(member));
}

}  // namespace

REGISTER_COMPONENT(PanelTechInfor);

PanelTechInfor::PanelTechInfor() {
    Bind("btn_dismiss", "Close", [this] { node.SetActive(false); });
}

void PanelTechInfor::SetUp(const ItemTechSystemData& module) {
    node.SetActive(true);
    tile_.SetUp(module);
    txtName.SetText(NameOf(module.typeTech));
    txtRarity.SetText(NameOf(module.typeRarityTech));
    // Reads the colour that the tile's SetUp has just stored, so the tile must be set up first.
    txtRarity.SetColor(tile_.RarityColor());
    txtValue.SetText(NameOf(module.typeClassTechSystem));
    Find<Image>("classIcon").SetPicture("tech/" + EnumName(module.typeClassTechSystem));
    txtLevel.SetText(LanguageManager::Format("tech_level", module.level));
    uniqueEffect.SetActive(module.isUniqueEffect);
}

}  // namespace redoubt
