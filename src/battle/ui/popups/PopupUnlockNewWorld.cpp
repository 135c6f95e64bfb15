#include "battle/ui/popups/PausingPopup.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

/// Announces that another world can be played.
class PopupUnlockNewWorld : public PausingPopup {
public:
    PopupUnlockNewWorld() { Bind("btn_continue", "BtnContinue", &PopupUnlockNewWorld::Close); }
    UiPanelType GetId() const override { return UiPanelType::PopupUnlockNewWorld; }
};

REGISTER_COMPONENT(PopupUnlockNewWorld);

}  // namespace redoubt
