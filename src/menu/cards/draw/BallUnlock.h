#pragma once

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "menu/cards/draw/PanelUnlockNewCard.h"

namespace redoubt {

/// The ball that rises from the draw machine and opens on the drawn cards.
class BallUnlock : public Component {
public:
    using Action = std::function<void()>;

    /// Nothing is revealed, and `onEnd` is not called, if the machine is hidden first.
    void RollX1(const Card_SO& card, Action onEnd);
    void RollX5(const CardList& cards, Action onEnd);
    bool isRoll() const { return rolling_.IsRunning(); }

    /// Where the cards are revealed. The popup sets it.
    PanelUnlockNewCard* obj_newCard = nullptr;

private:
    Routine AnimateBall(void (BallUnlock::*onSuccess)(), Action onEnd);
    void OnSuccessRollX1() { obj_newCard->ShowCard(*data); }
    void OnSuccessRollX5() { obj_newCard->Show5Card(listcard); }

    /// The balls' pictures, with blanks between them.
    std::string iconBall = Settings().Text("iconBall");
    Image& imgBall = Find<Image>("imgBall");
    Animator& animator_ = Sibling<Animator>();
    const Card_SO* data = nullptr;
    CardList listcard;
    RoutineHandle rolling_;
};

}  // namespace redoubt
