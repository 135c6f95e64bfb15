#pragma once

#include "framework/actors/GameActor.h"

namespace redoubt {

/// A weapon that rests for its cooldown, works for its duration, and rests again. Switching it off stops its
/// cooldown where it stands, and ends its active time.
class TimedWeapon : public GameActor {
protected:
    /// Starts the first cooldown.
    void SetCycle(float cooldown, float duration);
    /// As each active time begins and ends.
    virtual void SetWorking(bool working) = 0;

private:
    void OnUpdate() final;
    void OnDisable() final;
    void Rest();

    // The cooldown and the active time, each in full and what is left of it.
    float countdownTime = 0, currentTime = 0;
    float durationTime = 0, curDurationTime = 0;
    bool isWorking_ = false;
};

}  // namespace redoubt
