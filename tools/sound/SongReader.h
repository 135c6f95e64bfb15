#pragma once

#include <map>
#include <string>

#include "Piece.h"
#include "ScoreLine.h"

namespace redoubt {

using Instruments = std::map<std::string, Instrument>;

/// Reads a `song` with its tracks, chords and sections, and lays the sections out in their order.
Piece ReadSong(const ScoreLine& song, const Instruments& instruments);

}  // namespace redoubt
