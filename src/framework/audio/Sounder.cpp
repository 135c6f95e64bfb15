/*
 * Plays by pack, not by key, so the short repeat block does not apply.
 */
#include "framework/audio/Sounder.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"

namespace redoubt {

REGISTER_COMPONENT(Sounder);

void Sounder::OnEnable() {
    AudioManager::PlaySoundStatic(clip);
}

}  // namespace redoubt
