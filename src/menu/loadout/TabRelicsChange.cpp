#include <vector>

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Label.h"
#include "framework/events/EventDispatcher.h"
#include "framework/language/LanguageManager.h"
#include "menu/loadout/ItemRelicSelect.h"
#include "rules/ConfigManager.h"
#include "rules/relics/RelicsCtrl.h"
#include "state/GameDatas.h"

namespace redoubt {

/// The page of relics, in a rare and an epic group.
class TabRelicsChange : public GameActor {
    void OnCreate() override {
        const RelicManagerSO& relics = Cfg().relicsCtrl.manager;
        Fill(relicsContainerRare, relics.relicRares);
        Fill(relicsContainerEpic, relics.relicEpics);
        EventDispatcher::AddEvent(EventID::OnLevelCardChanged, this, &TabRelicsChange::ShowCount);
        ShowCount();
    }

    static void Fill(Node& container, const std::vector<const RelicData*>& relics) {
        for (const RelicData* relic : relics) {
            Layout::Instantiate<ItemRelicSelect>("loadout/ItemRelicSelect", container).SetUp(*relic);
        }
    }

    void ShowCount() {
        txtCount_.SetText(
            LanguageManager::Format("loadout_count", GameDatas::IndexSlotRelic(), GameDatas::maxSlotRelic));
    }

    Node& relicsContainerRare = Find("relicsContainerRare");
    Node& relicsContainerEpic = Find("relicsContainerEpic");
    Label& txtCount_ = Find<Label>("txtCount");
};

REGISTER_COMPONENT(TabRelicsChange);

}  // namespace redoubt
