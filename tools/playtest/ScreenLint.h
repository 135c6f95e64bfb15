#pragma once

#include <string>
#include <vector>

namespace redoubt {

/// What is wrong with the screen as it is now, one line each: texts that are too small, spill out of their
/// panel, or lie on each other, and text keys that no sheet has. Only what the player can see counts.
std::vector<std::string> LintScreen();

}  // namespace redoubt
