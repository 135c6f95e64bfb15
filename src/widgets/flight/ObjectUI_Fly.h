#pragma once

#include <functional>

#include "engine/tween/Ease.h"
#include "engine/ui/Widget.h"
#include "state/ids/CurrencyType.h"

namespace redoubt {

/// One reward icon, which curves from where it was won to its counter in real time.
class ObjectUI_Fly : public Component {
public:
    static constexpr float kShortestFlight = 1;
    static constexpr float kLongestFlight = 1.25f;

    /// Returns a rough figure for the seconds that the distance takes; the flight itself is timed by chance.
    float Fly(Vec2 from, Vec2 to, CurrencyType type, std::function<void()> onLanded);

private:
    Easing EaseFly = Easing::Curve(Settings().Floats("EaseFly"));
    Node& obj_Gold = Find("obj_Gold");
    Node& obj_Gem = Find("obj_Gem");
    Node& obj_PowerStone = Find("obj_PowerStone");
    Node& obj_Badges = Find("obj_Badges");
};

}  // namespace redoubt
