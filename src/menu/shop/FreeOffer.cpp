/*
 * Compares the clock with a stored date, which Take moves forward and WaitUntilReady counts down
 * to.
 */
#include "menu/shop/FreeOffer.h"

#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/language/LanguageManager.h"
#include "widgets/time/Countdown.h"

namespace redoubt {
namespace {

constexpr TimeSpan kWait = TimeSpan::FromHours(3);

}  // namespace

bool FreeOffer::Take() {
    if (Clock::Now() < target_()) return false;
    // Counted from the moment of taking: an offer taken at 10:00 is ready at 13:00, even if it had
    // been waiting since 8:00.
    target_.Set(Clock::Now() + kWait);
    return true;
}

Routine FreeOffer::WaitUntilReady() {
    claim_.SetInteractable(false);
    co_await CountDown(time_, target_());
    time_.SetText(LanguageManager::GetText("free"));
    claim_.SetInteractable(true);
}

}  // namespace redoubt
