#pragma once

#include <string>
#include <string_view>

#include "playtest/GameDriver.h"

namespace redoubt {

/// Carries out one line of a playtest script and answers with one line of JSON. docs/playtest.md lists them.
std::string RunCommand(GameDriver& driver, std::string_view line);

}  // namespace redoubt
