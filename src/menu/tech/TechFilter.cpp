/*
 * Decides which modules the lists show, from one chosen class and a set of hidden rarities. A tap
 * changes that state, redraws the buttons from it and then raises onChanged, so that listeners can
 * ask Admits again.
 */
#include "menu/tech/TechFilter.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

// Also the starting choice, so at first no module is held back by its class.
constexpr int kAllClasses = 4;

TypeRarityTech RarityOf(const Button& button) {
    return EnumFromName<TypeRarityTech>(button.node.tag).value();
}

}  // namespace

REGISTER_COMPONENT(TechFilter);

TechFilter::TechFilter() : classIndex_(kAllClasses) {
    BindFold("btnFilterClass", "FilterTechByClassTech", Find("panelFilterClass"));
    BindFold("btnFilterRarity", "FilterTechByRarityTech", Find("panelFilterRarity"));
    for (Button* button : rarityButtons_) {
        Bind(*button, "TabFilterRarity", [this, rarity = RarityOf(*button)] { TabFilterRarity(rarity); });
    }
}

bool TechFilter::Admits(const ItemTechSystemData& module) const {
    const bool isOfClass =
        classIndex_ == kAllClasses || classIndex_ == static_cast<int>(module.typeClassTechSystem);
    return isOfClass && !hiddenRarities_.contains(module.typeRarityTech);
}

// The panel's active state is the only record of whether the fold is open, and the button's mark
// is copied from it after the switch.
void TechFilter::BindFold(std::string_view button, std::string_view handlerName, Node& panel) {
    auto& fold = Find<Button>(button);
    Bind(fold, handlerName, [&fold, &panel] {
        panel.SetActive(!panel.IsActive());
        fold.SetChosen(panel.IsActive());
    });
}

void TechFilter::TabFilterClass(int index) {
    classIndex_ = index;
    hiddenRarities_.clear();
    Refresh();
    onChanged();
}

void TechFilter::TabFilterRarity(TypeRarityTech rarity) {
    // A result of 0 from erase means that the rarity was not hidden, so it is hidden now; a second
    // tap shows it again.
    if (hiddenRarities_.erase(rarity) == 0) hiddenRarities_.insert(rarity);
    Refresh();
    onChanged();
}

void TechFilter::Refresh() {
    // A button's position in the list is its class index, so the buttons must follow the order of
    // the class enum.
    for (int index = 0; Button * button : classButtons_) button->SetChosen(index++ == classIndex_);
    for (const Button* button : rarityButtons_) {
        button->Find("selectedFilter").SetActive(!hiddenRarities_.contains(RarityOf(*button)));
    }
}

}  // namespace redoubt
