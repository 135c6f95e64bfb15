#include "battle/flow/GamePlayManager.h"
#include "battle/ui/popups/PausingPopup.h"
#include "engine/layout/ComponentTypes.h"
#include "rules/GameManager.h"

namespace redoubt {

/// The pause screen: sound, music, and the way out of a battle.
class PopupSetting : public PausingPopup {
public:
    PopupSetting() {
        Bind("btn_continue", "BtnContinue", &PopupSetting::Close);
        Bind("btn_quit", "BtnQuit", &PopupSetting::BtnQuit);
    }

    UiPanelType GetId() const override { return UiPanelType::PopupSetting; }

private:
    void BtnQuit() {
        Close();
        Gm().EndGame();
        // The result has just recorded the round as over, but one that was left can be taken up again.
        GPm()->EndRoundWave(true);
    }
};

REGISTER_COMPONENT(PopupSetting);

}  // namespace redoubt
