#pragma once

#include "framework/actors/Instances.h"

namespace redoubt {

/// What the battle and the menu ask of a tutorial. Whoever derives from this gets the cues while it lives.
class TutorialCues {
public:
    /// Null when the scene has no tutorial.
    static TutorialCues* Current() { return Instances<TutorialCues>::Current(); }

    /// As the first battle begins.
    virtual void StartTutorial_buildBase() = 0;
    /// At the first kill.
    virtual void StartTutorial_buildBase1() = 0;
    /// As manual aim becomes available.
    virtual void StartTutorial_buildBase2() = 0;
    /// At the first visit of the home screen.
    virtual void StartTutorial_UpgradeGoldForever() = 0;
    /// When the lab has been unlocked.
    virtual void StartTutorialLab() = 0;

    /// True while one of the battle's sequences runs.
    bool isActiveTutorial = false;

protected:
    TutorialCues() { Instances<TutorialCues>::Add(this); }
    virtual ~TutorialCues() { Instances<TutorialCues>::Remove(this); }
};

}  // namespace redoubt
