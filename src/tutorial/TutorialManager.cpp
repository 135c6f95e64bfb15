/*
 * Puts tutorial sequences in a queue of one and supplies the text step they are built from.
 */
#include "tutorial/TutorialManager.h"

#include "engine/input/Input.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/helpers/Geometry.h"
#include "framework/language/LanguageManager.h"

namespace redoubt {

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::SetMask(Vec2 posTarget) {
    mask.position = Extensions::ConvertWorldPointToCanvas(posTarget);
}

Routine TutorialManager::InTurn(Routine sequence) {
    co_await Until([this] { return !isPlaying_; });
    isPlaying_ = true;
    // Set only when there is a GPm() at the moment the sequence gets its turn, and cleared with
    // isPlaying_ at the end.
    isActiveTutorial = GPm() != nullptr;
    co_await sequence;
    isPlaying_ = isActiveTutorial = false;
}

Routine TutorialManager::Say(std::string key, Turn turn) {
    // The two flags follow from the turn: kOnly sets both, kFirst the first, kLast the second and
    // kMiddle neither, so a run of texts shares one opening.
    return dialog.Action(std::string(LanguageManager::GetText(key)), Input::PointerWentDown,
                         turn == kOnly || turn == kFirst, turn == kOnly || turn == kLast);
}

}  // namespace redoubt
