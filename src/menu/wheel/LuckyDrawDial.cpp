/*
 * Builds the prize wheel from its table, draws a winner and turns the wheel to it. Spin settles
 * the result before anything moves; the tween only feeds angles to TurnTo, which ticks as slices
 * go by, and Land announces the end. Slices are equally wide whatever their weights, so the
 * picture does not show the odds.
 */
#include "menu/wheel/LuckyDrawDial.h"

#include <cmath>

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "framework/audio/AudioManager.h"
#include "framework/helpers/Extensions.h"
#include "widgets/currency/CurrencyArt.h"

namespace redoubt {

namespace {

constexpr float kDegreesPerSecond = 720;

}  // namespace

/// One slice of the wheel, with its prize written on it.
class RewardSpinElement : public Component {
public:
    void SetData(const LuckyDraw& prize, float degrees) {
        icon.SetPicture(PictureOf(prize.currencyType));
        txtAmount.SetText(Extensions::FormatNumber(prize.amount));
        wedge.SetColor(prize.color);
        wedge.SetValue(degrees, 360);
        // Turns the wedge back by half its width, so that it is centred on the slice's own angle,
        // where the wheel stops.
        wedge.node.rotation = -degrees / 2;
    }

private:
    ProgressBar& wedge = Find<ProgressBar>("wedge");
    Image& icon = Find<Image>("icon");
    Label& txtAmount = Find<Label>("txtAmount");
};

REGISTER_COMPONENT(RewardSpinElement);
REGISTER_COMPONENT(LuckyDrawDial);

void LuckyDrawDial::OnCreate() {
    for (float angle = 0; const LuckyDraw& prize : table_.luckyDraws) {
        auto& slice = Layout::Instantiate<RewardSpinElement>(dialSliceTemplate, dialSlicesParent);
        slice.SetData(prize, pieceAngle());
        slice.node.rotation = angle;
        // Half a slice further on is the border with the next slice.
        Layout::Instantiate(lineTemplate, linesParent).rotation = angle + halfPieceAngle();
        angle += pieceAngle();
    }
}

const LuckyDraw& LuckyDrawDial::Spin() {
    const int winner = table_.Pick(Random::Value());
    const float miss = Random::Looks().Range(-halfPieceAngleWithPaddings(), halfPieceAngleWithPaddings());
    const auto seconds = static_cast<float>(spinDuration);
    // The duration is a whole number, so the first term is full turns and only the winner and the
    // miss decide where the wheel stops. With 8 prizes, winner 3 and 4 seconds this is 2880 - 135
    // = 2745, give or take 16.875; that is 225 within a turn, which brings the slice at 135 to the
    // top.
    const float target = kDegreesPerSecond * seconds - pieceAngle() * static_cast<float>(winner) + miss;

    winGlow.SetActive(false);
    // Drops the full turns of the last spin. Without this a wheel left at 2745 would start beside
    // its next target and hardly move.
    wheelCircle.rotation = std::fmod(wheelCircle.rotation, 360.0f);
    spin_ = Tween::Value(*this, wheelCircle.rotation, target, seconds, [this](float angle) { TurnTo(angle); })
                .Ease(EasingType::InOutQuart)
                .OnComplete([this] { Land(); });
    return table_.luckyDraws[winner];
}

int LuckyDrawDial::SlicesPassed() const {
    // Rounding makes the count change as a border passes the top: with slices of 45 degrees, 22
    // gives 0 and 23 gives 1.
    return ToInt(std::round(wheelCircle.rotation / pieceAngle()));
}

void LuckyDrawDial::TurnTo(float angle) {
    const int before = SlicesPassed();
    wheelCircle.rotation = angle;
    // A frame that skips several slices still ticks once.
    if (SlicesPassed() == before) return;
    audioSource.SetVolume(volume * AudioManager::VolumeSound());
    audioSource.Play();
    indicator.Play("flick");
}

void LuckyDrawDial::Land() {
    // The tween is cleared before the event, because the listener redraws its button from
    // IsSpinning.
    spin_ = {};
    winGlow.SetActive(true);
    onSpinEndEvent();
}

}  // namespace redoubt
