#include "engine/animation/Animator.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"

namespace redoubt {

/// Plays what the animator beside it asks for with events named "PlaySound <key>" and "PlayMusic <key>".
class SoundAnimator : public Component {
public:
    SoundAnimator() {
        Sibling<Animator>().onEvent.Connect(*this, [](std::string_view, std::string_view event) {
            const std::vector<std::string_view> words = Words(event);
            if (words.size() != 2) return;
            if (words[0] == "PlaySound") AudioManager::PlaySoundStatic(words[1]);
            if (words[0] == "PlayMusic") AudioManager::PlayMusicStatic(words[1]);
        });
    }
};

REGISTER_COMPONENT(SoundAnimator);

}  // namespace redoubt
