#pragma once

#include "engine/ui/ProgressBar.h"
#include "menu/events/missions/RelicRewardElement.h"

namespace redoubt {

/// The bar that the player's badges fill, with a relic at each of its marks.
class BannerTopMissions : public GameActor {
public:
    /// Shows the current cycle's relics, or hides the bar when none were left to draw.
    void ShowRelics();

private:
    void OnCreate() override;
    void OnBadgesChanged();

    const float maxBadges = Settings().Float("maxBadges");
    ProgressBar& progress = Find<ProgressBar>("progress");
    Label& txtBadges = Find<Label>("txtBadges");
    const std::vector<RelicRewardElement*> relicRewardElements =
        FindAll<RelicRewardElement>("RelicRewardElement");
};

}  // namespace redoubt
