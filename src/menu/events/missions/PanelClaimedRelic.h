#pragma once

#include "engine/ui/Label.h"
#include "framework/actors/Singleton.h"
#include "widgets/relics/RelicTile.h"

namespace redoubt {

/// Presents a relic that has just been won, for a moment or until it is tapped.
class PanelClaimedRelic : public Singleton<PanelClaimedRelic> {
public:
    PanelClaimedRelic();

    void SetUp(const RelicData& relic);

private:
    void OnCLose() { node.SetActive(false); }
    void OnEnable() override { Run(CloseLater()); }
    Routine CloseLater();

    RelicTile& tile = Find<RelicTile>("RelicTile");
    Label& txtName = Find<Label>("txtName");
    Label& txtEffect = Find<Label>("txtEffect");
};

}  // namespace redoubt
