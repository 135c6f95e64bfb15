/*
 * Walks the inventory, creates the views that are still lacking, and switches each one on or off
 * by the filter.
 */
#include "menu/tech/TechShelf.h"

#include "engine/layout/ComponentTypes.h"
#include "menu/tech/ItemTechView.h"
#include "state/TechSystemStorage.h"

namespace redoubt {

REGISTER_COMPONENT(TechShelf);

void TechShelf::Show(const TechFilter& filter) {
    bool showsAny = false;
    for (std::size_t index = 0; const ItemTechSystemData& module : TechSystemStorage::LoadData().items) {
        // An existing view keeps the module it was made with, so stored modules must keep their
        // positions.
        if (index == views_.size()) views_.push_back(&ItemTechView::Create(module, content_).node);
        const bool isShown = filter.Admits(module);
        views_[index++]->SetActive(isShown);
        showsAny = showsAny || isShown;
    }
    empty_.SetActive(!showsAny);
}

}  // namespace redoubt
