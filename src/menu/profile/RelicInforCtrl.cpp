/*
 * Lists the equipped relics, one row each, and rebuilds that list whenever it is enabled.
 * RelicInforCtrl picks the types and creates the rows; each ItemRelicInfor takes its tile data and
 * its name from the relic configuration.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "rules/ConfigManager.h"
#include "rules/relics/RelicsCtrl.h"
#include "state/GameDatas.h"
#include "widgets/relics/RelicTile.h"

namespace redoubt {

/// One equipped relic of the profile.
class ItemRelicInfor : public GameActor {
public:
    void SetUp(TypeRelic typeRelic) {
        const RelicManagerSO& relics = Cfg().relicsCtrl.manager;
        tile_.SetUp(relics.GetRelicData(typeRelic));
        txtNameRelic.SetText(relics.Name(typeRelic));
    }

private:
    RelicTile& tile_ = Find<RelicTile>("RelicTile");
    Label& txtNameRelic = Find<Label>("txtNameRelic");
};

REGISTER_COMPONENT(ItemRelicInfor);

/// The profile's list of the equipped relics.
class RelicInforCtrl : public GameActor {
    void OnEnable() override {
        // The rows of the last showing go first, or each reopening would add the same relics
        // again.
        content.DestroyChildren();
        // Rows follow the order of TypeRelic, not the order in which the relics were equipped.
        for (const TypeRelic type : EnumValues<TypeRelic>()) {
            if (GameDatas::IsRelicEquiped(type)) {
                Layout::Instantiate<ItemRelicInfor>("profile/ItemRelicInfor", content).SetUp(type);
            }
        }
        const bool hasRelics = GameDatas::IndexSlotRelic() > 0;
        content.SetActive(hasRelics);
        empty_.SetActive(!hasRelics);
    }

    Node& content = Find("content");
    Node& empty_ = Find("empty");
};

REGISTER_COMPONENT(RelicInforCtrl);

}  // namespace redoubt
