#pragma once

#include "framework/actors/GameActor.h"
#include "state/lists/RelicData.h"

namespace redoubt {

/// One relic of the loadout. A tap equips it or takes it off, if the player owns it.
class ItemRelicSelect : public GameActor {
public:
    ItemRelicSelect();

    void SetUp(const RelicData& relic);

private:
    void OnEnable() override { CheckUnlockRelic(); }
    void CheckUnlockRelic();
    void Selected();
    void ShowInfor();

    const RelicData* cellData = nullptr;
    Node& panelSelected = Find("panelSelected");
    Node& panelRareLock = Find("panelRareLock");
    Node& panelEpicLock = Find("panelEpicLock");
};

}  // namespace redoubt
