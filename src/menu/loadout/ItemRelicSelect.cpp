/*
 * Shows one relic and lets a tap equip it or take it off. GameDatas holds the state, and
 * CheckUnlockRelic works out every mark from it.
 */
#include "menu/loadout/ItemRelicSelect.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"
#include "menu/loadout/PanelInfoRelic.h"
#include "rules/ConfigManager.h"
#include "rules/relics/RelicsCtrl.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(ItemRelicSelect);

ItemRelicSelect::ItemRelicSelect() {
    Bind("btnSelect", "Selected", &ItemRelicSelect::Selected);
    Bind("btnInfo", "ShowInfor", &ItemRelicSelect::ShowInfor);
}

void ItemRelicSelect::SetUp(const RelicData& relic) {
    cellData = &relic;
    Find<RelicTile>("RelicTile").SetUp(relic);
    Find<Label>("txtName").SetText(Cfg().relicsCtrl.manager.Name(relic.typeRelic));
    CheckUnlockRelic();
}

void ItemRelicSelect::CheckUnlockRelic() {
    // Nothing can be drawn before SetUp has given the relic, and SetUp calls this again.
    if (!cellData) return;
    const bool isLocked = !GameDatas::IsRelicUnlock(cellData->typeRelic);
    const bool isEpic = cellData->typeRarityRelic == TypeRarityRelic::Epic;
    // At most one lock shows: the epic one for epic relics, the rare one for any other rarity.
    panelRareLock.SetActive(isLocked && !isEpic);
    panelEpicLock.SetActive(isLocked && isEpic);
    Sibling<Widget>().SetGreyed(isLocked);
    panelSelected.SetActive(GameDatas::IsRelicEquiped(cellData->typeRelic));
}

void ItemRelicSelect::Selected() {
    const TypeRelic type = cellData->typeRelic;
    if (!GameDatas::IsRelicUnlock(type)) return;

    // Taking a relic off is tried before the slot limit is tested, so it works with full slots
    // too.
    if (GameDatas::IsRelicEquiped(type)) {
        GameDatas::UnEquipedRelic(type);
    } else if (!GameDatas::IsMaxSlotRelic()) {
        GameDatas::SetRelicEquiped(type);
        AudioManager::PlaySoundStatic("equip");
    }
    CheckUnlockRelic();
}

void ItemRelicSelect::ShowInfor() {
    PanelInfoRelic::instance()->SetUp(*cellData);
}

}  // namespace redoubt
