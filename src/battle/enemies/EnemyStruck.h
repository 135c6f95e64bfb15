#pragma once

#include "engine/scene/Component.h"

namespace redoubt {

/// The mark that lightning leaves on an enemy for a moment. No lightning leaps to an enemy that bears it.
class EnemyStruck : public Component {
public:
    void Mark();
    bool IsMarked() const { return beenStruck.IsActive(); }

private:
    void OnEnable() override { beenStruck.SetActive(false); }
    Routine WearOff();

    Node& beenStruck = Find("beenStruck");
    RoutineHandle wearingOff_;
};

}  // namespace redoubt
