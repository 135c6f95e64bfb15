#pragma once

#include "Piece.h"
#include "Signal.h"

namespace redoubt {

/// The finished sound of a piece, at its loudness. Throws if it would be silent or would clip.
Signal Mixdown(const Piece& piece);

}  // namespace redoubt
