/*
 * Turns the signals of an enemy's attack, damage and effect siblings into what the player sees.
 * OnCreate connects the signals once, and OnEnable dresses the enemy anew for each life. Marks are
 * redrawn only when a signal says they changed, while slows and stuns are followed frame by frame
 * in a routine. That routine ends by itself when neither shows, and the next OnAffected starts it
 * again.
 */
#include "battle/enemies/EnemyLook.h"

#include "battle/enemies/EnemyAttack.h"
#include "engine/core/Text.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {

REGISTER_COMPONENT(EnemyLook);

EnemyLook::EnemyLook() {
    const std::string names = Settings().Text("pictures");
    for (const std::string_view name : Words(names)) pictures_.push_back(Picture::Named(name));
    if (pictures_.empty()) Settings().Fail("pictures", "names no picture");
}

void EnemyLook::OnCreate() {
    Sibling<EnemyAttack>().OnAttack.Connect([this] { pose_.Play("attack"); });
    Sibling<EnemyTakeDamage>().OnHurt.Connect([this] {
        body_.Flash();
        sparks_.Play();
    });
    Sibling<EnemyTakeDamage>().OnMarksChanged.Connect([this] { ShowMarks(); });
    Sibling<EnemyTakeEffect>().OnAffected.Connect([this] {
        // A running routine reads the effects afresh in each frame, so a second one would only
        // repeat its work.
        if (!showingEffects_.IsRunning()) showingEffects_ = Run(ShowEffects());
    });
}

void EnemyLook::OnEnable() {
    // The count runs on through the lives of this copy: with 3 pictures it wears number 0, 1, 2,
    // then 0 again. The constructor has refused an empty list, so the modulo never divides by
    // zero.
    body_.picture = pictures_[lives_++ % pictures_.size()];
    ShowMarks();
    showingEffects_ = Run(ShowEffects());
}

void EnemyLook::ShowMarks() {
    marked_.SetActive(takeDamage_.IsMarked());
    veiled_.SetActive(takeDamage_.isGuardianVial());
}

// Runs only while there is something to show, so that a crowd of untouched enemies costs nothing.
Routine EnemyLook::ShowEffects() {
    for (;;) {
        slowed_.SetActive(effects_.slowPower() > 0);
        // Every hit stuns for one step, which is not worth showing.
        stunned_.SetActive(effects_.StunLeft() > 2 * Time::kLongestStep);
        body_.color = slowed_.IsActive() ? chilled_ : Color{};
        if (!slowed_.IsActive() && !stunned_.IsActive()) co_return;
        co_await NextFrame();
    }
}

}  // namespace redoubt
