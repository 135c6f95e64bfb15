#pragma once

#include <cmath>

#include "engine/scene/Routine.h"

namespace redoubt {

/// Game-time waits in whole hundredths of a second, the grain that the battle's timers are tuned to.
class Yielders {
public:
    /// Halves round to the even hundredth.
    static Wait Get(float seconds) {
        return Seconds(std::nearbyint(static_cast<double>(seconds) * 100) / 100);
    }
    static Wait EndOfFrame() { return redoubt::EndOfFrame(); }
};

}  // namespace redoubt
