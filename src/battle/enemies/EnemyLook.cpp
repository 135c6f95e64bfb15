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
    Show({});
}

void EnemyLook::OnUpdate() {
    const Status status{
        .slowed = effects_.slowPower() > 0,
        // Every hit stuns for one step, which is not worth showing.
        .stunned = effects_.StunLeft() > Time::kLongestStep,
        .marked = takeDamage_.IsMarked(),
        .veiled = takeDamage_.isGuardianVial(),
    };
    if (status != shown_) Show(status);
}

void EnemyLook::Show(Status status) {
    shown_ = status;
    body_.color = status.slowed ? chilled_ : Color{};
    slowed_.SetActive(status.slowed);
    stunned_.SetActive(status.stunned);
    marked_.SetActive(status.marked);
    veiled_.SetActive(status.veiled);
}

}  // namespace redoubt
