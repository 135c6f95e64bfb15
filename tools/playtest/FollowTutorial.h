#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

class GameDriver;

NAMED_ENUM(TutorialRequest, nothing, box, hand, aim);

/// What the screen shows the tutorial to be waiting for.
TutorialRequest PendingRequest(GameDriver& game);

/// Answers it as a newcomer would, with one touch: a tap on the speech box, a tap where the hand points, or
/// a hold on the battlefield. Returns what it answered; with nothing to answer, no time passes.
TutorialRequest FollowTutorial(GameDriver& game);

}  // namespace redoubt
