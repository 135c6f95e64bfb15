/*
 * Runs the speech box as one routine: slide in, type the text, wait for the caller's condition,
 * and slide out if this was the last line. Activating and deactivating the node raises and lowers
 * the touch blocker through OnEnable and OnDisable.
 */
#include "tutorial/Dialog.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/buttons/ControlAllButton.h"
#include "tutorial/BlockInputUI.h"

namespace redoubt {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kSecondsPerCharacter = 0.05f;

/// Markup takes no time, and is never left half written.
void SkipMarkup(std::string_view& text) {
    while (text.starts_with('<')) text.remove_prefix(std::min(text.find('>'), text.size() - 1) + 1);
}

}  // namespace

REGISTER_COMPONENT(Dialog);

Routine Dialog::Action(std::string text, std::function<bool()> condition, bool isOpenDialog,
                       bool isEndDialog) {
    if (isOpenDialog) {
        _rect.position.x = hiddenX_;
        shade_.opacity = 0;
    }
    node.SetActive(true);
    ControlAllButton::DeactiveAllButton();
    txt_Dialog.SetText("");
    prompt_.SetActive(false);
    co_await SlideTo(0);

    const RoutineHandle typewriter = Run(Type(text));
    co_await Until([&] { return !typewriter.IsRunning() || Input::PointerWentDown(); });
    // Stopped before the full text is set, or a later step of the typing would cut it short again.
    typewriter.Stop();
    txt_Dialog.SetText(text);
    prompt_.SetActive(true);

    // The tap that finished the text is not also the answer.
    co_await NextFrame();
    co_await Until(condition);
    // Between lines the box stays up and the buttons stay off, ready for a call with isOpenDialog
    // false.
    if (!isEndDialog) co_return;

    co_await SlideTo(hiddenX_);
    node.SetActive(false);
    ControlAllButton::ActiveAllButton();
}

void Dialog::OnEnable() {
    BlockInputUI::instance()->blockInput(true);
}

void Dialog::OnDisable() {
    // Tolerates a missing blocker, whereas OnEnable needs one.
    if (BlockInputUI* blocker = BlockInputUI::instance()) blocker->blockInput(false);
}

Routine Dialog::Type(std::string text) {
    for (std::string_view rest = text; !rest.empty();) {
        SkipMarkup(rest);
        if (!rest.empty()) TakeCharacter(rest);
        // Shows all that has been consumed. With a three-character tag before "Hi", the first pass
        // leaves one character, so the first four appear.
        txt_Dialog.SetText(text.substr(0, text.size() - rest.size()));
        if (!rest.empty()) co_await RealSeconds(kSecondsPerCharacter);
    }
}

Tween Dialog::SlideTo(float x) {
    const auto place = [this](float now) {
        _rect.position.x = now;
        // The shade follows the box: 0 at hiddenX_, 0.5 halfway, 1 at rest.
        shade_.opacity = 1 - now / hiddenX_;
    };
    return Tween::Value(*this, _rect.position.x, x, kSlideSeconds, place).Ease(EasingType::Linear).RealTime();
}

}  // namespace redoubt
