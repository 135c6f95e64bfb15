#pragma once

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "widgets/relics/RelicTile.h"

namespace redoubt {

/// A relic that the player may take once they hold enough badges.
class RelicRewardElement : public GameActor {
public:
    void Setup(const RelicData& relic);
    /// A mark that has been reached stays reached when the badges are spent.
    void Reach(float badges);

private:
    bool IsOwned() const;
    void Refresh();
    void ClaimRelic();

    /// The mark, in badges.
    const float amount = Settings().Float("amount");
    Button& button = Bind(Sibling<Button>(), "ClaimRelic", &RelicRewardElement::ClaimRelic);
    RelicTile& tile = Find<RelicTile>("RelicTile");
    Label& txtName = Find<Label>("txtName");
    Label& txtDesc = Find<Label>("txtDesc");
    Node& panelRareClaimed = Find("panelRareClaimed");
    Node& panelEpicClaimed = Find("panelEpicClaimed");
    std::optional<RelicData> cellData;
    bool isClaim = false;
};

}  // namespace redoubt
