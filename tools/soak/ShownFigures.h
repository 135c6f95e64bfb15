#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace redoubt {

class GameDriver;

/// What is wrong with the figures in one text: a figure below zero, one that is not a number, or one past
/// the most that play can make.
std::vector<std::string> FigureProblems(std::string_view text);

/// The same for every label on the screen, each named by the end of its node's path.
std::vector<std::string> ShownFigureProblems(GameDriver& game);

}  // namespace redoubt
