/*
 * Plays the upgrade shower at every in-game upgrade event, whichever stat it was for; the shot
 * sparks are played by direct call instead.
 */
#include "battle/tower/TowerFXParticles.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"

namespace redoubt {

REGISTER_COMPONENT(TowerFXParticles);

void TowerFXParticles::OnStart() {
    EventDispatcher::AddEvent(EventID::UpgraderTowerInGame, this, &TowerFXParticles::PlayFxUpgrade);
}

void TowerFXParticles::PlayFxUpgrade() {
    for (ParticleSystem* particles : fxUpgrade) particles->Play();
}

}  // namespace redoubt
