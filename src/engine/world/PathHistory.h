#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace redoubt {

/// Where something was seen over the last moments.
class PathHistory {
public:
    void Clear() { count_ = 0; }
    /// Notes the latest sighting, and keeps enough earlier ones to look `seconds` back.
    void Note(double time, Vec2 point, float seconds);
    /// Where it was at a time; before the oldest sighting, where that was. Needs one sighting.
    Vec2 At(double time) const;

private:
    struct Sighting {
        double time;
        Vec2 point;
    };

    /// The latest first.
    std::array<Sighting, 16> sightings_{};
    std::size_t count_ = 0;
};

}  // namespace redoubt
