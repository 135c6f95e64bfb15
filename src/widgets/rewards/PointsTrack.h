#pragma once

#include <optional>

#include "engine/ui/ProgressBar.h"
#include "widgets/rewards/TrackChest.h"

namespace redoubt {

/// A bar that fills with stored points, with chests standing along it.
class PointsTrack : public GameActor {
public:
    /// Shows those points from now on.
    void Follow(const TrackKeys& keys);
    /// Builds a chest's layout where the bar ends when the points are at `mark`.
    Node& AddChest(std::string_view layout, int mark);

private:
    void ShowPoints();

    std::optional<TrackKeys> keys_;
    ProgressBar& sliderReward = Find<ProgressBar>("sliderReward");
    Label& txtPoint = Find<Label>("txtPoint");
    Node& chests_ = Find("chests");
};

}  // namespace redoubt
