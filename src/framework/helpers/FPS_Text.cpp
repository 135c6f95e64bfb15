#include <fmt/core.h>

#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

namespace redoubt {

/// A developer's aid: put it on a label to read the steps taken per second of game time.
class FPS_Text : public Component {
    void OnEnable() override { Run(Show()); }

    Routine Show() {
        for (;;) {
            co_await Seconds(0.5);
            txt_FPS.SetText(fmt::format("FPS:{:02.0f}", 1 / Time::Delta()));
        }
    }

    Label& txt_FPS = Sibling<Label>();
};

REGISTER_COMPONENT(FPS_Text);

}  // namespace redoubt
