#include "engine/input/Input.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Button.h"

namespace redoubt {

/// Lets a key click its button, as long as a finger could.
class ButtonKeyBoard : public Component {
    void OnUpdate() override {
        if (!Input::KeyWentDown(keyCode) || !button.IsPressable()) return;
        // The click may uncover another button with the same key.
        Input::ConsumeKey();
        button.Click();
    }

    Key keyCode = Settings().Enum<Key>("keyCode");
    Button& button = Sibling<Button>();
};

REGISTER_COMPONENT(ButtonKeyBoard);

}  // namespace redoubt
