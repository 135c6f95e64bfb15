#pragma once

#include <vector>

#include "engine/animation/Animator.h"

namespace redoubt {

/// An arrow that sweeps over zones of multipliers until it is stopped.
class RewardDial : public Component {
public:
    RewardDial();

    void Stop() { dt_RotateArrow.Stop(); }
    /// The multiplier of the zone that the arrow points at.
    float CalculateRewardMultiply() const;

private:
    /// A zone reaches from the one before it up to its marker, counted from the dial's right end.
    struct Zone {
        const Node& marker;
        float multiply;
    };

    Node& arrowCenter = Find("arrowCenter");
    Animator& dt_RotateArrow = arrowCenter.As<Animator>();
    std::vector<Zone> zones_;
};

}  // namespace redoubt
