/*
 * Keeps a bar and its number in step with stored points, and places chests along the bar by their
 * marks. Follow has to come first, as the other methods read `keys_`.
 */
#include "widgets/rewards/PointsTrack.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"

namespace redoubt {

REGISTER_COMPONENT(PointsTrack);

void PointsTrack::Follow(const TrackKeys& keys) {
    // TrackKeys has reference members and cannot be assigned, hence emplace.
    keys_.emplace(keys);
    EventDispatcher::AddEvent(keys.pointsChanged, this, &PointsTrack::ShowPoints);
    ShowPoints();
}

Node& PointsTrack::AddChest(std::string_view layout, int mark) {
    const float share = static_cast<float>(mark) / static_cast<float>(keys_->length);
    Node& chest = Layout::Instantiate(layout, chests_);
    // Positions count from the bar's middle: mark 25 of 100 on a bar 400 wide gives (0.25 - 0.5) *
    // 400 = -100.
    chest.position.x = (share - 0.5f) * sliderReward.Size().x;
    return chest;
}

void PointsTrack::ShowPoints() {
    const int points = keys_->points();
    sliderReward.SetValue(static_cast<float>(points), static_cast<float>(keys_->length));
    txtPoint.SetText(std::to_string(points));
}

}  // namespace redoubt
