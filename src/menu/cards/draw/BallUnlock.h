#pragma once

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

namespace redoubt {

/// The ball that rises from the draw machine before the cards are revealed.
class BallUnlock : public Component {
public:
    /// `onRisen` is not called if the machine is hidden first.
    void Roll(std::function<void()> onRisen);
    bool isRoll() const { return rolling_.IsRunning(); }

private:
    Routine AnimateBall(std::function<void()> onRisen);

    /// The balls' pictures, with blanks between them.
    std::string iconBall = Settings().Text("iconBall");
    Image& imgBall = Find<Image>("imgBall");
    Animator& animator_ = Sibling<Animator>();
    RoutineHandle rolling_;
};

}  // namespace redoubt
