#pragma once

#include "engine/scene/Routine.h"
#include "engine/time/DateTime.h"

namespace redoubt {

class Label;

/// Writes the time that is left once a second of real time, and ends when the device's clock is at `target`.
Routine CountDown(Label& label, DateTime target);

}  // namespace redoubt
