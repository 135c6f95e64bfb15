/*
 * Counts down the ad's waiting time in real time, with the exit image hidden, and only then lets
 * Close hide the viewer and raise Valdorn::onClose.
 */
#include "services/promotion/ButtonExit.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"
#include "services/promotion/Valdorn.h"
#include "services/promotion/ValdornAdsViewer.h"

namespace redoubt::valdornSdk {

REGISTER_COMPONENT(ButtonExit);

ButtonExit::ButtonExit() {
    Bind(Sibling<Button>(), "Close", &ButtonExit::Close);
}

Routine ButtonExit::CountDown(float seconds) {
    activate = false;
    exitImage.SetActive(false);
    // A time of zero skips the loop, so the button opens without a wait.
    for (float left = seconds; left > 0; left -= Time::RealDelta()) {
        countText.SetText(std::to_string(ToInt(left + 1)));
        loader.SetValue(left, seconds);
        co_await NextFrame();
    }
    loader.SetValue(0);
    countText.SetText("");
    exitImage.SetActive(true);
    activate = true;
}

void ButtonExit::Close() {
    if (!activate) return;
    ValdornAdsViewer::instance()->node.SetActive(false);
    Valdorn::onClose()();
}

}  // namespace redoubt::valdornSdk
