/*
 * Fades a cover in, holds it and fades it out, one step a frame, and scales the emblem along with
 * the opacity.
 */
#include "framework/scenes/TransitionPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "framework/audio/AudioManager.h"

namespace redoubt {

REGISTER_COMPONENT(TransitionPlayer);

void TransitionPlayer::Transition() {
    if (playing_.IsRunning()) return Log::Info("You have to assing a transition.");
    AudioManager::PlaySoundStatic("transition");
    playing_ = Run(Play());
}

Routine TransitionPlayer::Play() {
    const float total = fadeIn_ + hold_ + fadeOut_;
    for (float elapsed = 0; elapsed < total; elapsed += Time::Delta()) {
        // A pause stops the cover; it steps aside so that the player can end the pause.
        cover.SetActive(Time::Scale() > 0);
        // The lower of the two ramps wins. With fades of 0.5 and a hold of 1, elapsed 0.25 gives
        // min(0.5, 3.5) = 0.5, and elapsed 1 gives 2, clamped to 1.
        cover.opacity = Clamp01(std::min(elapsed / fadeIn_, (total - elapsed) / fadeOut_));
        emblem.SetScale(Easing(EasingType::OutBack)(cover.opacity));
        co_await NextFrame();
    }
    cover.SetActive(false);
}

}  // namespace redoubt
