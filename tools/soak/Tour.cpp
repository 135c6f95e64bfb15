/*
 * Plays the game in a series of places, each joining a new or rich save with a language and a
 * screen size, and returns what went wrong there. Tour builds one Tourist per place: its
 * constructor prepares the save, then Visit opens the home screen's buttons one after another,
 * with a trip home between them. Look draws a shot at each stop and adds the findings of the lint,
 * the game and the optional drawing check to one list. Visit moves that list out, so a Tourist
 * serves for a single visit.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>
#include <optional>

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "playtest/GameDriver.h"
#include "playtest/Navigation.h"
#include "playtest/Saves.h"
#include "playtest/ScreenLint.h"
#include "soak/Checks.h"
#include "soak/DrawingCheck.h"
#include "soak/Soaks.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 3> kLanguages = {"English", "Spanish", "Vietnamese"};
constexpr std::array<Vec2, 3> kSizes = {Vec2(540, 960), Vec2(1080, 2400), Vec2(1600, 900)};
constexpr float kRichShare = 0.6f;
constexpr double kOpenSeconds = 1.5, kBattleSeconds = 12;

std::string FileName(std::string_view text) {
    std::string name;
    // The cast matters because isalnum is undefined for negative values, which plain char can
    // hold. "BtnPlayGame-0" becomes "BtnPlayGame_0".
    for (const char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

/// Visits every screen that a button of the home screen opens, and the battle.
class Tourist {
public:
    // Members are initialised in the order of their declaration: place_ has to precede save_,
    // which is built from it, and save_ has to precede game_.
    Tourist(const SoakOptions& options, bool rich, std::string_view language, Vec2 size)
        : place_(fmt::format("{}-{}-{}x{}", rich ? "rich" : "new", language, size.x, size.y)),
          save_(options.folder / "saves" / place_),
          shots_(options.folder / "shots"),
          tell_(options.tell),
          game_(SoakGame(save_.string(), options.seed), size) {
        fs::create_directories(shots_);
        Preferences::SetString("Language", std::string(language));
        if (rich) {
            Saves::MakeRich(game_, kRichShare);
        } else {
            Saves::SkipTutorial();
        }
        if (options.checkDrawing) {
            check_.emplace(game_);
            // The callback keeps `this`, so a Tourist must stay where it was built. Tour uses it
            // as a temporary and doesn't move it.
            game_.onFrame = [this] { game_.Draw(); };
        }
    }

    Problems Visit() {
        if (!GoHome(game_)) return {place_ + ": the home screen is out of reach"};
        Look("home");
        for (const ButtonStop& stop : PressableButtons(game_)) {
            // A button that refuses the tap is passed over without counting as a problem.
            if (!game_.Tap(stop.path, stop.index)) continue;
            game_.Wait(stop.path.ends_with("BtnPlayGame") ? kBattleSeconds : kOpenSeconds);
            Look(fmt::format("{}-{}", stop.ShortName(), stop.index));
            // Without a way home the visit still goes on, and the next tap is tried from wherever
            // the game stands.
            if (!GoHome(game_))
                problems_.push_back(fmt::format("{}: no way home from {}", place_, stop.path));
        }
        return std::move(problems_);
    }

private:
    void Look(const std::string& what) {
        const std::string shot = (shots_ / (place_ + "-" + FileName(what) + ".png")).string();
        game_.Draw(shot);
        if (tell_) std::cerr << shot << "\n";
        for (const std::string& problem : LintScreen())
            problems_.push_back(fmt::format("{} {}: {}", place_, what, problem));
        for (const std::string& problem : TakeGameProblems())
            problems_.push_back(fmt::format("{} {}: {}", place_, what, problem));
        if (!check_) return;
        for (const std::string& problem : check_->Take())
            problems_.push_back(fmt::format("{} {}: {}", place_, what, problem));
    }

    std::string place_;
    fs::path save_, shots_;
    bool tell_;
    GameDriver game_;
    std::optional<DrawingCheck> check_;
    Problems problems_;
};

}  // namespace

Problems Tour(const SoakOptions& options) {
    // The places in an order that changes the save and the size at each step, so that a short tour meets
    // both saves and every size.
    const int places = std::min(options.count, 2 * static_cast<int>(kLanguages.size() * kSizes.size()));
    Problems problems;
    for (int place = 0; place < places; ++place) {
        // Six places in a row share a language, and as 2 and 3 have no common factor, those six
        // meet each pairing of save and size once. Place 7 is rich, 1080x2400 (7 % 3 = 1) and
        // Spanish (7 / 6 = 1). Raising the count past 18 adds nothing.
        const bool rich = place % 2 == 1;
        const Vec2 size = kSizes[place % kSizes.size()];
        const std::string_view language = kLanguages[place / (2 * kSizes.size())];
        for (std::string& problem : Tourist(options, rich, language, size).Visit())
            problems.push_back(std::move(problem));
    }
    return problems;
}

}  // namespace redoubt
