#pragma once

#include "Piece.h"
#include "Signal.h"

namespace redoubt {

/// The sound of one note held for `length` seconds, to the end of its release.
Signal RenderNote(const Instrument& instrument, int pitch, float length);

}  // namespace redoubt
