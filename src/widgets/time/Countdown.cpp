/*
 * Rewrites the label each second until the target time; a target already past leaves the label
 * untouched.
 */
#include "widgets/time/Countdown.h"

#include "engine/time/Clock.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Extensions.h"

namespace redoubt {

Routine CountDown(Label& label, DateTime target) {
    while (Clock::Now() < target) {
        label.SetText(Extensions::Display(target - Clock::Now()));
        co_await RealSeconds(1);
    }
}

}  // namespace redoubt
