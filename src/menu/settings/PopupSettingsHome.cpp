#include "engine/layout/ComponentTypes.h"
#include "framework/panels/Board_UIs.h"
#include "framework/panels/UIPanel.h"

namespace redoubt {

/// The menu's settings: music, sound, language and the gift code.
class PopupSettingsHome : public UIPanel {
public:
    PopupSettingsHome() {
        Bind("btn_language", "BtnLanguage", [this] { obj_Language.SetActive(!obj_Language.IsActive()); });
        Bind("btn_giftCode", "BtnGiftCode", [] { Gui().ShowPanelNoti(); });
    }

    UiPanelType GetId() const override { return UiPanelType::PopupSettingsHome; }

private:
    Node& obj_Language = Find("obj_Language");
};

REGISTER_COMPONENT(PopupSettingsHome);

}  // namespace redoubt
