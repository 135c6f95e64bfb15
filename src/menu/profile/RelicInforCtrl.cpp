#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "rules/ConfigManager.h"
#include "rules/relics/RelicsCtrl.h"
#include "state/GameDatas.h"
#include "widgets/relics/RelicTile.h"

namespace redoubt {

/// The profile's list of the equipped relics.
class RelicInforCtrl : public GameActor {
    void OnEnable() override {
        content.DestroyChildren();
        for (const TypeRelic type : EnumValues<TypeRelic>()) {
            if (GameDatas::IsRelicEquiped(type)) AddRow(type);
        }
        const bool hasRelics = GameDatas::IndexSlotRelic() > 0;
        content.SetActive(hasRelics);
        empty_.SetActive(!hasRelics);
    }

    void AddRow(TypeRelic type) {
        const RelicManagerSO& relicManagerSO = Cfg().relicsCtrl.manager;
        const Node& row = Layout::Instantiate("profile/ItemRelicInfor", content);
        row.Require("RelicTile").As<RelicTile>().SetUp(relicManagerSO.GetRelicData(type));
        row.Require("txtNameRelic").As<Label>().SetText(relicManagerSO.Name(type));
    }

    Node& content = Find("content");
    Node& empty_ = Find("empty");
};

REGISTER_COMPONENT(RelicInforCtrl);

}  // namespace redoubt
