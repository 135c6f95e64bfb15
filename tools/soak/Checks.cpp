/*
 * Gives the soaks a common start and a common way to ask what went wrong, with problems as plain
 * lines that can cross from a child process as text. A missing key is told once, while a bad
 * balance is told again at each call for as long as it lasts.
 */
#include "soak/Checks.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/core/Failures.h"
#include "framework/language/LanguageManager.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

struct Balance {
    const char* name;
    const Stored<float>* stored;
};

constexpr Balance kBalances[] = {
    {"gold", &GameDatas::Gold},
    {"gems", &GameDatas::Gem},
    {"power stones", &GameDatas::PowerStone},
    {"badges", &GameDatas::Badges},
    {"armor spheres", &GameDatas::ArmorSphere},
    {"power spheres", &GameDatas::PowerSphere},
    {"engine spheres", &GameDatas::EngineSphere},
    {"cryogenic spheres", &GameDatas::CryogenicSphere},
    {"arena tickets", &GameDatas::Tourament},
};

/// How many missing keys have been told already, in this run of the game.
struct ToldKeys {
    std::size_t count = 0;
};

}  // namespace

AppOptions SoakGame(const std::string& folder, std::uint64_t seed) {
    return {folder, "", seed, DateTime::ParseIso("2027-03-01T10:00:00")};
}

std::vector<std::string> TakeGameProblems() {
    std::vector<std::string> problems;
    for (const std::string& failure : Failures::Take()) problems.push_back("a handler failed: " + failure);

    const auto& missing = LanguageManager::MissingKeys();
    // A reference, so the loop also moves the stored count: with 3 keys told and 5 missing, it
    // tells those at 3 and 4, and the next call starts at 5.
    auto& told = AppState<ToldKeys>().count;
    for (; told < missing.size(); ++told) problems.push_back("no sheet has the text key " + missing[told]);

    for (const auto& [name, stored] : kBalances) {
        // Written this way round to catch NaN too, which "value < 0" would let through.
        if (const float value = (*stored)(); !(value >= 0))
            problems.push_back(fmt::format("the balance of {} is {}", name, value));
    }
    return problems;
}

std::vector<std::string> Lines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// Ends the last line too, so Lines gives the same list back unless a line is empty or has a break
// inside.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    return joined;
}

}  // namespace redoubt
