/*
 * Shows a chest's state from the stored points and claims, and pays it out on a tap once its mark
 * is reached.
 */
#include "widgets/rewards/TrackChest.h"

#include "framework/audio/AudioManager.h"

namespace redoubt {

TrackChest::TrackChest(const TrackKeys& keys, std::string_view markLabel)
    : keys_(keys), markLabel_(Find<Label>(markLabel)) {}

void TrackChest::OnCreate() {
    EventDispatcher::AddEvent(keys_.pointsChanged, this, &TrackChest::CheckCLaimed);
}

void TrackChest::SetMark(int mark) {
    mark_ = mark;
    markLabel_.SetText(std::to_string(mark));
    CheckCLaimed();
}

void TrackChest::CheckCLaimed() {
    const bool isReached = keys_.points() >= mark_;
    objClaimed.SetActive(keys_.claims(mark_));
    objBlur.SetActive(isReached);
    button_.SetChosen(isReached);
}

void TrackChest::OnClaim() {
    // An earlier flash must be stopped first: after a second tap at 0.4 seconds, it would hide the
    // contents 0.2 seconds later.
    flash_.Stop();
    flash_ = Run(FlashInfo());
    if (keys_.claims(mark_) || keys_.points() < mark_) return;

    // The claim is stored before paying, so another tap returns at the check above.
    keys_.claims.Set(mark_, true);
    Pay();
    AudioManager::PlaySoundStatic("reward_fanfare");
    CheckCLaimed();
}

Routine TrackChest::FlashInfo() {
    objInfor.SetActive(true);
    co_await Seconds(kInfoSeconds);
    objInfor.SetActive(false);
}

}  // namespace redoubt
