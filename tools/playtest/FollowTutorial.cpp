/*
 * Finds which of the tutorial's cues is on screen and answers it with a single touch at that
 * widget's centre. `ShownCue` does the looking for both functions and takes the first match in the
 * order of `kCues`.
 */
#include "playtest/FollowTutorial.h"

#include <array>

#include "engine/input/Screen.h"
#include "engine/ui/Widget.h"
#include "playtest/GameDriver.h"

namespace redoubt {
namespace {

struct Cue {
    TutorialRequest request;
    /// The widget that shows where to touch.
    std::string_view pattern;
    double holdSeconds;
};

constexpr std::array kCues{Cue{TutorialRequest::box, "TutorialManager/_rect", 0},
                           Cue{TutorialRequest::hand, "TutorialManager/handGraphic", 0},
                           Cue{TutorialRequest::aim, "tutorialPressAndHold/ripple", 0.7}};

const Cue* ShownCue(GameDriver& game) {
    for (const Cue& cue : kCues) {
        if (!game.Widgets(cue.pattern).empty()) return &cue;
    }
    return nullptr;
}

}  // namespace

TutorialRequest PendingRequest(GameDriver& game) {
    const Cue* cue = ShownCue(game);
    return cue ? cue->request : TutorialRequest::nothing;
}

TutorialRequest FollowTutorial(GameDriver& game) {
    const Cue* cue = ShownCue(game);
    if (!cue) return TutorialRequest::nothing;

    // No frame has run since `ShownCue` found the widget, so the list still has a first entry.
    game.Press(Screen::CanvasToPixels() * game.Widgets(cue->pattern).front()->Centre());
    // 0 seconds run no frame, so a tap lasts just the press and the release; 0.7 adds 42 frames
    // between them.
    game.Wait(cue->holdSeconds);
    game.Release();
    return cue->request;
}

}  // namespace redoubt
