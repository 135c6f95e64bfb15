#pragma once

#include "Signal.h"

namespace redoubt {

/// The repeats of a signal, `delay` seconds apart, each duller than the last and on the other side.
Signal Echoes(const Signal& input, float delay);

/// What a room that rings for `seconds` adds to a signal.
Signal Reverberation(const Signal& input, float seconds);

}  // namespace redoubt
