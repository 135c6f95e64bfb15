#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TableReaders.h"
#include "engine/tween/Tween.h"
#include "menu/wheel/SO_LuckyDraw.h"

namespace redoubt {

/// The prize wheel. It stops wherever it is when it is hidden.
class LuckyDrawDial : public Component {
public:
    void OpenLuckyDrawDial() { winGlow.SetActive(false); }
    /// Stops the wheel where it is, with no `onSpinEndEvent`.
    void CloseLuckyDrawDial() { spin_.Kill(); }

    bool IsSpinning() const { return spin_.IsPlaying(); }
    /// Draws a prize and starts turning to it.
    const LuckyDraw& Spin();

    /// The wheel has come to rest on the prize.
    Signal<> onSpinEndEvent;

private:
    void OnCreate() override;
    void OnDisable() override { CloseLuckyDrawDial(); }

    float pieceAngle() const { return 360.0f / static_cast<float>(table_.luckyDraws.size()); }
    float halfPieceAngle() const { return pieceAngle() / 2; }
    /// How far from a slice's middle the wheel may stop: never on a line.
    float halfPieceAngleWithPaddings() const { return 0.75f * halfPieceAngle(); }
    int SlicesPassed() const;
    void TurnTo(float angle);
    void Land();

    const SO_LuckyDraw& table_ = TableReaders::Records<SO_LuckyDraw>(SO_LuckyDraw::kTable);
    const std::string dialSliceTemplate = Settings().Text("dialSliceTemplate");
    const std::string lineTemplate = Settings().Text("lineTemplate");
    const int spinDuration = Settings().Int("spinDuration");
    const float volume = Settings().Float("tickVolume");
    Node& wheelCircle = Find("wheelCircle");
    Node& dialSlicesParent = Find("dialSlicesParent");
    Node& linesParent = Find("linesParent");
    Node& winGlow = Find("winGlow");
    Animator& indicator = Find<Animator>("indicator");
    AudioSource& audioSource = Sibling<AudioSource>();
    Tween spin_;
};

}  // namespace redoubt
