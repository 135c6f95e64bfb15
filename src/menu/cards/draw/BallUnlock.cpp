/*
 * Plays the ball's roll and opening, then reveals the drawn cards. Both entry points store what
 * was drawn and run the same routine, told apart by the method it calls at the opening.
 */
#include "menu/cards/draw/BallUnlock.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"

namespace redoubt {

REGISTER_COMPONENT(BallUnlock);

void BallUnlock::RollX1(const Card_SO& card, Action onEnd) {
    // Kept by pointer and read only when the ball opens, so the card must last until then.
    data = &card;
    rolling_ = Run(AnimateBall(&BallUnlock::OnSuccessRollX1, std::move(onEnd)));
}

void BallUnlock::RollX5(const CardList& cards, Action onEnd) {
    listcard = cards;
    rolling_ = Run(AnimateBall(&BallUnlock::OnSuccessRollX5, std::move(onEnd)));
}

Routine BallUnlock::AnimateBall(void (BallUnlock::*onSuccess)(), Action onEnd) {
    const auto pictures = Words(iconBall);
    imgBall.SetPicture(pictures[Random::Looks().Range(0, static_cast<int>(pictures.size()))]);
    animator_.Play("Roll");
    co_await Until([this] { return !animator_.IsPlaying(); });

    animator_.Play("Open");
    AudioManager::PlaySoundStatic("card_reveal");
    (this->*onSuccess)();
    // Called last, so the reveal has already been started when the caller takes over.
    onEnd();
}

}  // namespace redoubt
