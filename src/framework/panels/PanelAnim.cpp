/*
 * Plays a panel's entrance and exit as tweens. StartAnimIn and StartAnimOut first put the panel
 * back in its resting state, then Play chooses what to animate and Drive runs each tween from 0 to
 * 1, or back when leaving. Completion hangs on the main tween; after an exit it hides the panel
 * given to Setup, so Setup must come first.
 */
#include "framework/panels/PanelAnim.h"

#include "engine/input/Screen.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/panels/UIPanel.h"

namespace redoubt {
namespace {

constexpr float kDefaultSeconds = 0.35f;
/// The share of a slide or a scaling that its fade takes.
constexpr float kFadeShare = 0.75f;
/// The share of the screen that a whole panel slides as it leaves.
constexpr float kLeavingShare = 0.25f;

Easing ReadEasing(const Attributes& settings, const std::string& prefix) {
    const EasingType type = settings.Enum<EasingType>(prefix + "EasingType", EasingType::OutQuad);
    return type == EasingType::Custom ? Easing::Curve(settings.Floats(prefix + "Curve")) : type;
}

Vec2 SideOf(AnimInType kind) {
    switch (kind) {
        case AnimInType::FromTop: return {0, -1};
        case AnimInType::FromBot: return {0, 1};
        case AnimInType::FromLeft: return {-1, 0};
        default: return {1, 0};
    }
}

}  // namespace

REGISTER_COMPONENT(PanelAnim);

// The member appears is declared before delay, so it is already set when delay reads it; only the
// way in has a delay.
PanelAnim::Motion::Motion(const std::string& way, const char* scaleName, AnimInType type)
    : kind(type),
      appears(way == "In"),
      seconds(Settings().Float("anim" + way + "Time", kDefaultSeconds)),
      delay(appears ? Settings().Float("delayAnimIn", 0) : 0),
      scale(Settings().Float(scaleName, 0)),
      easing(ReadEasing(Settings(), "anim" + way)) {
    const bool separate = Settings().Bool("separateAxisAnim" + way, false);
    easingX = separate ? ReadEasing(Settings(), "anim" + way + "XAxis") : easing;
    easingY = separate ? ReadEasing(Settings(), "anim" + way + "YAxis") : easing;
}

// The cast relies on both enums listing their kinds in the same order: ToTop becomes FromTop, the
// side that the panel leaves towards. A kind added to one needs its counterpart at the same place
// in the other.
PanelAnim::PanelAnim()
    : in_("In", "initScale", animIn), out_("Out", "targetScale", static_cast<AnimInType>(animOut)) {}

void PanelAnim::StartAnimIn() {
    Reset();
    Play(in_).OnComplete([this] { animInCompletedEvent(); });
}

void PanelAnim::StartAnimOut() {
    Reset();
    Play(out_).OnComplete([this] { OnAnimOutComplete(); });
}

void PanelAnim::Reset() {
    Tween::KillAll(*this);
    node.opacity = 1;
    moving_.position = _initLocalPosition;
    moving_.SetScale(1);
}

/// Returns the main tween, if there is one.
Tween PanelAnim::Play(const Motion& motion) {
    if (motion.kind == AnimInType::None) return {};
    const auto fade = [this](float shown) { node.opacity = Clamp01(shown); };
    if (motion.kind == AnimInType::FadeAlpha) return Drive(motion, motion.easing, motion.seconds, fade);

    // The fade ends before the main tween: of 0.35 seconds it takes 0.2625.
    Drive(motion, motion.easing, motion.seconds * kFadeShare, fade);
    if (motion.kind == AnimInType::FromScale) {
        const auto scale = [this, from = motion.scale](Axis axis) {
            return [this, from, axis](float shown) { moving_.scale[axis] = Lerp(from, 1.0f, shown); };
        };
        Drive(motion, motion.easingY, motion.seconds, scale(kVertical));
        return Drive(motion, motion.easingX, motion.seconds, scale(kHorizontal));
    }
    // The motion is captured by reference, so it must outlive the tween, as the members in_ and
    // out_ do.
    return Drive(motion, motion.easing, motion.seconds, [this, &motion](float shown) {
        moving_.position = _initLocalPosition + SlideOffset(motion) * (1 - shown);
    });
}

/// Calls `show` with how far the panel is there: from 0 to 1 as it appears, from 1 to 0 as it leaves.
Tween PanelAnim::Drive(const Motion& motion, const Easing& easing, float seconds,
                       std::function<void(float)> show) {
    const float start = motion.appears ? 0 : 1;
    // Applied at once, so that a delayed entrance doesn't show the panel in its final place while
    // it waits.
    show(start);
    return Tween::Value(*this, start, 1 - start, seconds, std::move(show))
        .Ease(easing)
        .Delay(motion.delay)
        .RealTime(unscaleTime);
}

Vec2 PanelAnim::SlideOffset(const Motion& motion) const {
    const Vec2 screen = Screen::CanvasSize();
    // On a canvas 800 wide, a popup 400 wide slides 800 + 200 = 1000 sideways. A whole panel
    // enters from 800 away but leaves by only 200.
    if (popup) return SideOf(motion.kind) * (screen + popup->widget->LocalRect().size / 2.0f);
    return SideOf(motion.kind) * screen * (motion.appears ? 1 : kLeavingShare);
}

void PanelAnim::OnAnimOutComplete() {
    animOutCompletedEvent();
    Tween::KillAll(*this);
    if (_target) _target->Hide();
}

}  // namespace redoubt
