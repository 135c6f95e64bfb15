/*
 * Runs down the cooldown, then the active time, and calls SetWorking only when the state flips.
 */
#include "battle/weapons/areas/TimedWeapon.h"

#include "engine/time/Time.h"

namespace redoubt {

void TimedWeapon::SetCycle(float cooldown, float duration) {
    countdownTime = cooldown;
    durationTime = duration;
    Rest();
}

void TimedWeapon::OnUpdate() {
    if (currentTime > 0) {
        currentTime -= Time::Delta();
    } else if (curDurationTime > 0) {
        curDurationTime -= Time::Delta();
        if (!std::exchange(isWorking_, true)) SetWorking(true);
    } else {
        Rest();
    }
}

void TimedWeapon::OnDisable() {
    // A resting weapon keeps what is left of its cooldown; a working one must be ended here, as
    // updates stop.
    if (isWorking_) Rest();
}

void TimedWeapon::Rest() {
    currentTime = countdownTime;
    curDurationTime = durationTime;
    if (std::exchange(isWorking_, false)) SetWorking(false);
}

}  // namespace redoubt
