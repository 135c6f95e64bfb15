/*
 * Fills the relic page once, on creation: each of the two relic lists goes to a container, which
 * makes one item per relic under its own node. The items then handle their own taps.
 */
#include <vector>

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "menu/loadout/ItemRelicSelect.h"
#include "rules/ConfigManager.h"
#include "rules/relics/RelicsCtrl.h"

namespace redoubt {

/// The relics of one rarity.
class RelicsContainer : public Component {
public:
    void SetUp(const std::vector<const RelicData*>& relics) {
        for (const RelicData* relic : relics) {
            // The item keeps a pointer to the relic, so the relic data must outlive the item.
            Layout::Instantiate<ItemRelicSelect>(itemRelicSelect, node).SetUp(*relic);
        }
    }

private:
    std::string itemRelicSelect = Settings().Text("itemRelicSelect");
};

REGISTER_COMPONENT(RelicsContainer);

/// The page of relics, in a rare and an epic group.
class TabRelicsChange : public GameActor {
    void OnCreate() override {
        const RelicManagerSO& relics = Cfg().relicsCtrl.manager;
        relicsContainerRare.SetUp(relics.relicRares);
        relicsContainerEpic.SetUp(relics.relicEpics);
    }

    RelicsContainer& relicsContainerRare = Find<RelicsContainer>("relicsContainerRare");
    RelicsContainer& relicsContainerEpic = Find<RelicsContainer>("relicsContainerEpic");
};

REGISTER_COMPONENT(TabRelicsChange);

}  // namespace redoubt
