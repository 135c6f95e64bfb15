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
}

void EnemyLook::OnEnable() {
    body_.picture = pictures_[lives_++ % pictures_.size()];
    ShowStatus();
}

void EnemyLook::OnUpdate() {
    ShowStatus();
}

void EnemyLook::ShowStatus() {
    const bool isSlowed = effects_.slowPower() > 0;
    body_.color = isSlowed ? chilled_ : Color{};
    slowed_.SetActive(isSlowed);
    // Every hit stuns for one step, which is not worth showing.
    stunned_.SetActive(effects_.StunLeft() > Time::kLongestStep);
    marked_.SetActive(takeDamage_.IsMarked());
    veiled_.SetActive(takeDamage_.isGuardianVial());
}

}  // namespace redoubt
