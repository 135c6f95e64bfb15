#include "menu/cards/draw/BallUnlock.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"

namespace redoubt {

REGISTER_COMPONENT(BallUnlock);

void BallUnlock::Roll(std::function<void()> onRisen) {
    rolling_ = Run(AnimateBall(std::move(onRisen)));
}

Routine BallUnlock::AnimateBall(std::function<void()> onRisen) {
    const auto pictures = Words(iconBall);
    imgBall.SetPicture(pictures[Random::Looks().Range(0, static_cast<int>(pictures.size()))]);
    animator_.Play("Roll");
    co_await Until([this] { return !animator_.IsPlaying(); });

    animator_.Play("Open");
    AudioManager::PlaySoundStatic("card_reveal");
    onRisen();
}

}  // namespace redoubt
