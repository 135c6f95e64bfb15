/*
 * Plays the game at random through its driver, one act per call: a weighted roll picks the kind of
 * act, the act runs to its end, and a few words come back that tell what was done. The style
 * chooses the table of odds and how strongly buttons that spend or earn are preferred. The choices
 * here all draw on one seeded source, so an added or dropped draw shifts the acts that follow it.
 */
#include "soak/Monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "playtest/FollowTutorial.h"
#include "playtest/GameDriver.h"

namespace redoubt {
namespace {

/// Handlers that spend or earn; the spender taps these first.
constexpr std::array<std::string_view, 8> kSpending = {"Buy",  "Claim", "Upgrade",  "Play",
                                                       "Spin", "Draw",  "Research", "Revive"};

/// Relative odds of each kind of act.
struct Odds {
    // The weights and the switch in Act follow this same order.
    int tap, follow, drag, wait, escape, skip, restart, type;
};
// Each table adds up to 100, so a weight reads as a percentage, and an act of weight 0 is never
// picked.
constexpr Odds kWander{55, 8, 10, 12, 6, 4, 2, 3};
constexpr Odds kSpend{70, 8, 4, 15, 3, 0, 0, 0};

// A word counts anywhere in the handler's name, but only in this exact case.
bool Spends(const Button& button) {
    return std::ranges::any_of(
        kSpending, [&](std::string_view word) { return button.handlerName.find(word) != std::string::npos; });
}

}  // namespace

std::string Monkey::Act() {
    const Odds& odds = style_ == Style::Wander ? kWander : kSpend;
    const std::array weights{odds.tap,    odds.follow, odds.drag,    odds.wait,
                             odds.escape, odds.skip,   odds.restart, odds.type};
    int roll = chance_.Range(0, odds.tap + odds.follow + odds.drag + odds.wait + odds.escape + odds.skip +
                                    odds.restart + odds.type);
    // Takes off each weight that the roll passes. When wandering, a roll of 70 loses 55 and then
    // 8, and the 7 left is below 10, so act 2, a drag, is done.
    std::size_t act = 0;
    while (roll >= weights[act]) roll -= weights[act++];

    switch (act) {
        case 0: return TapSomething();
        case 1: return fmt::format("follow {}", EnumName(FollowTutorial(game_)));
        case 2: return Drag();
        case 3: return Wait();
        case 4: game_.Escape(); return "escape";
        case 5: return SkipTime();
        case 6: game_.Restart(); return "restart";
        default: return TypeName();
    }
}

Button* Monkey::PickButton() {
    std::vector<Button*> buttons = game_.Buttons("");
    std::erase_if(buttons, [](const Button* button) { return !GameDriver::IsPressable(*button); });
    // Three times in four the spender keeps to the spending buttons; otherwise, or when there are
    // none, every pressable button stays in the draw.
    if (style_ == Style::Spend && chance_.Range(0, 4) != 0) {
        std::vector<Button*> spending;
        std::ranges::copy_if(buttons, std::back_inserter(spending),
                             [](const Button* b) { return Spends(*b); });
        if (!spending.empty()) buttons = std::move(spending);
    }
    return buttons.empty() ? nullptr : buttons[chance_.Range(0, static_cast<int>(buttons.size()))];
}

std::string Monkey::TapSomething() {
    Button* button = PickButton();
    if (!button) return Wait();
    // Put into words before the tap, since the tap may take the button's screen away.
    const std::string what = fmt::format("tap {}/{}", button->node.Path(), button->handlerName);
    game_.Tap(*button);
    game_.Wait(chance_.Range(0.05f, 0.6f));
    return what;
}

std::string Monkey::Drag() {
    const Vec2 size = Screen::PixelSize();
    const auto somewhere = [&] { return Vec2(chance_.Range(0.f, size.x), chance_.Range(0.f, size.y)); };
    const Vec2 from = somewhere(), to = somewhere();
    game_.Press(from);
    const int steps = chance_.Range(1, 30);
    // The last step has the fraction 1, so the pointer reaches its target before the release.
    for (int step = 1; step <= steps; ++step) game_.Move(from + (to - from) * (float(step) / float(steps)));
    game_.Release();
    return fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y);
}

std::string Monkey::Wait() {
    const float seconds = chance_.Range(0.1f, 8.f);
    game_.Wait(seconds);
    return fmt::format("wait {:.1f}", seconds);
}

std::string Monkey::SkipTime() {
    constexpr std::array<double, 6> kJumps = {-3 * 3600, -60, 3600, 5 * 3600, 26 * 3600, 4 * 86400};
    const double seconds = kJumps[chance_.Range(0, static_cast<int>(kJumps.size()))];
    game_.Skip(seconds);
    return fmt::format("skip {}", seconds);
}

std::string Monkey::TypeName() {
    constexpr std::array<std::string_view, 4> kNames = {"", "Ada", "<b>bold</b> {0} %s 😀 tiếng Việt",
                                                        "a very long name that no label could ever hold"};
    const std::string_view name = kNames[chance_.Range(0, static_cast<int>(kNames.size()))];
    // The name is passed as an argument, so its braces are not read as a format. If the text is
    // not taken, the act becomes a wait.
    return game_.Type(name) ? fmt::format("type {}", name) : Wait();
}

}  // namespace redoubt
