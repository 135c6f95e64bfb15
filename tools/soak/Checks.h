#pragma once

#include <string>
#include <vector>

#include "app/App.h"

namespace redoubt {

/// Where every soak's device clock starts.
AppOptions SoakGame(const std::string& folder, std::uint64_t seed);

/// What has gone wrong in the running game since the last call: failed handlers, text keys that no sheet
/// has, and balances below zero.
std::vector<std::string> TakeGameProblems();

/// Lines of a child's output, without the empty ones.
std::vector<std::string> Lines(const std::string& output);
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace redoubt
