#pragma once

#include "engine/ui/Label.h"
#include "framework/actors/Singleton.h"
#include "widgets/relics/RelicTile.h"

namespace redoubt {

/// The sheet that says what a relic does.
class PanelInfoRelic : public Singleton<PanelInfoRelic> {
public:
    PanelInfoRelic();

    /// Shows the panel with that relic.
    void SetUp(const RelicData& relic);

private:
    RelicTile& tile_ = Find<RelicTile>("RelicTile");
    Label& txtName = Find<Label>("txtName");
    Label& txtDesc = Find<Label>("txtDesc");
};

}  // namespace redoubt
