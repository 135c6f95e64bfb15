#include "engine/world/PathHistory.h"

#include <algorithm>

namespace redoubt {

void PathHistory::Note(double time, Vec2 point, float seconds) {
    // The latest sighting is replaced until it is far enough from the one before to be worth keeping, and
    // always by one of the same moment, so that drawing a frame again draws the same.
    const double spacing = seconds / static_cast<double>(sightings_.size() - 2);
    const bool keepLatest =
        count_ == 0 ||
        (sightings_[0].time < time && (count_ < 2 || sightings_[0].time - sightings_[1].time >= spacing));
    if (keepLatest) {
        count_ = std::min(count_ + 1, sightings_.size());
        std::shift_right(sightings_.begin(), sightings_.begin() + count_, 1);
    }
    sightings_[0] = {time, point};
}

Vec2 PathHistory::At(double time) const {
    for (std::size_t i = 1; i < count_; ++i) {
        const Sighting &later = sightings_[i - 1], &earlier = sightings_[i];
        if (time >= later.time) return later.point;
        if (time < earlier.time) continue;
        return Lerp(earlier.point, later.point,
                    static_cast<float>((time - earlier.time) / (later.time - earlier.time)));
    }
    return sightings_[count_ - 1].point;
}

}  // namespace redoubt
