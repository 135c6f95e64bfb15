#include "playtest/Navigation.h"

#include <algorithm>
#include <map>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "playtest/FollowTutorial.h"
#include "playtest/GameDriver.h"

namespace redoubt {
namespace {

constexpr int kMostSteps = 400;
constexpr double kStepSeconds = 0.4;
/// Long enough for a scene change or a popup that is already on its way.
constexpr double kStaySeconds = 1.2;
constexpr int kHomeTab = 2;
/// How often the ways out are tried before any other button is.
constexpr int kPatience = 4;

/// The buttons that lead toward home, the most direct first.
constexpr std::string_view kWaysOut[] = {"Dismiss",    "BtnQuit",      "PopupEndGame/OnClickBtnClaim",
                                         "OnClickX1",  "OpenSetting",  "CloseTab",
                                         "Close",      "OnClickClose", "OnClickBtnClose",
                                         "BtnSettings"};

/// Picks the buttons to tap, preferring a way out, and one that has not failed before.
class WayFinder {
public:
    explicit WayFinder(GameDriver& game) : game_(game) {}

    /// Null when nothing can be tapped.
    Button* Next() {
        std::multimap<int, Button*> byTries;
        const auto offer = [&](Button* button, int handicap) {
            byTries.emplace(tries_[button->node.Path()] + handicap, button);
        };
        for (const std::string_view pattern : kWaysOut) {
            for (Button* button : game_.Buttons(pattern)) offer(button, 0);
        }
        if (const auto tabs = game_.Buttons("TabCtrlBottom/OnClickTab"); !tabs.empty())
            offer(tabs[kHomeTab], 0);
        for (Button* button : game_.Buttons("")) offer(button, kPatience);

        for (const auto& [tries, button] : byTries) {
            if (!GameDriver::IsPressable(*button)) continue;
            ++tries_[button->node.Path()];
            return button;
        }
        return nullptr;
    }

private:
    GameDriver& game_;
    std::map<std::string, int> tries_;
};

}  // namespace

bool IsAtHome(GameDriver& game) {
    const std::vector<Button*> play = game.Buttons("BtnPlayGame");
    return !play.empty() && play.front()->IsPressable() && Time::Scale() > 0;
}

bool GoHome(GameDriver& game) {
    WayFinder finder(game);
    for (int step = 0; step < kMostSteps; ++step) {
        if (IsAtHome(game)) {
            game.Wait(kStaySeconds);
            if (IsAtHome(game)) return true;
        }
        if (FollowTutorial(game) == TutorialRequest::nothing) {
            if (Button* button = finder.Next()) game.Tap(*button);
        }
        game.Wait(kStepSeconds);
    }
    return false;
}

std::string ButtonStop::ShortName() const {
    const std::size_t last = path.rfind('/');
    const std::size_t before =
        last == 0 || last == std::string::npos ? std::string::npos : path.rfind('/', last - 1);
    return before == std::string::npos ? path : path.substr(before + 1);
}

std::vector<ButtonStop> PressableButtons(GameDriver& game) {
    std::vector<ButtonStop> stops;
    for (Button* button : game.Buttons("")) {
        if (!GameDriver::IsPressable(*button)) continue;
        std::string path = button->node.Path() + "/" + button->handlerName;
        const auto same = std::ranges::count(stops, path, &ButtonStop::path);
        stops.push_back({std::move(path), static_cast<int>(same)});
    }
    return stops;
}

}  // namespace redoubt
