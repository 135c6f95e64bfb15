#pragma once

#include "framework/actors/Instances.h"

namespace redoubt {

/// What the battle asks of a tutorial. Whoever derives from this gets the cues for as long as it lives.
class BattleTutorial {
public:
    /// Null when there is none.
    static BattleTutorial* Current() { return Instances<BattleTutorial>::Current(); }

    /// As the first battle begins.
    virtual void StartTutorial_buildBase() = 0;
    /// At the first kill.
    virtual void StartTutorial_buildBase1() = 0;
    /// As manual aim becomes available.
    virtual void StartTutorial_buildBase2() = 0;

    /// True while one of those sequences runs.
    bool isActiveTutorial = false;

protected:
    BattleTutorial() { Instances<BattleTutorial>::Add(this); }
    virtual ~BattleTutorial() { Instances<BattleTutorial>::Remove(this); }
};

}  // namespace redoubt
