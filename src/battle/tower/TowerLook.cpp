/*
 * Turns the damage component's signals and the revive event into flashes, particles and sounds,
 * while the wreck is shown and hidden by this component's own disabling and enabling.
 */
#include "battle/tower/TowerLook.h"

#include "battle/tower/TowerTakeDamage.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"

namespace redoubt {

REGISTER_COMPONENT(TowerLook);

void TowerLook::OnCreate() {
    auto& takeDamage = Sibling<TowerTakeDamage>();
    takeDamage.OnHurt.Connect([this] { ShowWound(); });
    takeDamage.OnShieldHit.Connect([this] { ShowShieldHit(); });
    EventDispatcher::AddEvent(EventID::OnReviveTower, this, &TowerLook::ShowRevival);
}

void TowerLook::ShowWound() {
    base_.Flash(woundFlash_);
    chips_.Play();
    AudioManager::PlaySoundStatic("tower_hit");
}

void TowerLook::ShowShieldHit() {
    // One signal serves both outcomes: a shield that is still up flashes, and one that is down
    // bursts into shards.
    const bool holds = Sibling<TowerShield>().IsUp();
    holds ? shield_.Flash(shieldFlash_) : shards_.Play();
    AudioManager::PlaySoundStatic(holds ? "shield_hit" : "shield_break");
}

void TowerLook::ShowRevival() {
    for (ParticleSystem* particles : revival_) particles->Play();
    AudioManager::PlaySoundStatic("revive");
}

}  // namespace redoubt
