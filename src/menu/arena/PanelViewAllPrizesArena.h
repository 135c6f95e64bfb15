#pragma once

#include "engine/ui/ScrollView.h"
#include "menu/arena/ArenaPanel.h"
#include "menu/arena/ItemRankArena.h"

namespace redoubt {

/// The ladder of the player's rank. It opens at the player's row.
class PanelViewAllPrizesArena : public ArenaPanel {
public:
    /// Whether the rivals change places when the ladder is shown.
    bool isResetRank = false;

private:
    void OnEnable() override;
    Routine Refresh();
    void FillRows();

    const std::string itemRankArena = Settings().Text("itemRankArena");
    ScrollView& content = Find<ScrollView>("content");
    Image& iconRank = Find<Image>("iconRank");
    std::vector<ItemRankArena*> itemRankArenas;
};

}  // namespace redoubt
