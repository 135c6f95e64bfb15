#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"

namespace redoubt {

/// Plays a sound when its button is clicked.
class ButtonSounds : public Component {
    void OnCreate() override {
        Sibling<Button>().onClick.Connect(*this, [this] { AudioManager::PlaySoundStatic(soundName); });
    }

    std::string soundName = Settings().Text("soundName", "click_ui");
};

REGISTER_COMPONENT(ButtonSounds);

}  // namespace redoubt
