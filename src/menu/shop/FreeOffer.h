#pragma once

#include "engine/scene/Routine.h"
#include "engine/time/DateTime.h"
#include "state/keys/Stored.h"

namespace redoubt {

class Button;
class Label;

/// The timer of an offer that is free every three hours, and the button that waits for it.
class FreeOffer {
public:
    FreeOffer(const Stored<JsonDate>& target, Button& claim, Label& time)
        : target_(target), claim_(claim), time_(time) {}

    /// Whether the offer was ready. If so, the next wait has begun and the caller owes the goods.
    bool Take();
    /// Keeps the button disabled, with the time that is left, until the offer is ready.
    Routine WaitUntilReady();

private:
    const Stored<JsonDate>& target_;
    Button& claim_;
    Label& time_;
};

}  // namespace redoubt
