#pragma once

#include <span>
#include <string>
#include <vector>

#include "Piece.h"

namespace redoubt {

/// The sounds and songs of some score files, which share their instruments. Throws at the first mistake.
std::vector<Piece> ReadScores(std::span<const std::string> paths);

}  // namespace redoubt
