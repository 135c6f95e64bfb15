#pragma once

#include <functional>
#include <string>

namespace redoubt {

/// Runs work in a child process, so that a crash, a kill or the state of a whole game stays there.
/// Returns what the work returned; when the child died another way, a line that says how. A child that is
/// still at work after `mostSeconds` of real time (when that is above 0) is killed.
std::string RunApart(const std::function<std::string()>& work, double mostSeconds = 0);

/// Writes all the bytes, however many calls it takes. False when the reader has gone.
bool WriteAll(int file, std::string_view bytes);

}  // namespace redoubt
