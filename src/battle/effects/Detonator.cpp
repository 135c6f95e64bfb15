/*
 * Takes an explosion from the pool at the object's place, sizes and paints it, plays the sound,
 * and then returns the object itself to its pool.
 */
#include "battle/effects/Detonator.h"

#include "battle/effects/Tinted.h"
#include "battle/pool/PoolCtrl.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"

namespace redoubt {

REGISTER_COMPONENT(Detonator);

void Detonator::Detonate(float radius) {
    Node& explosion = PoolCtrl::Take(PoolTag::EXPLOSIVE1, node.position).node;
    explosion.SetScale(radius);
    explosion.As<Tinted>().Paint(tint_);
    AudioManager::PlaySoundStatic(sound_);
    objPool.ReturnPool();
}

}  // namespace redoubt
