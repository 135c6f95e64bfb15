/*
 * Builds four popups from one template, differing only in the panel id that GetId returns. They
 * bind no buttons and fill in no texts, so a popup that needs either has to become a class of its
 * own.
 */
#include "engine/layout/ComponentTypes.h"
#include "framework/panels/UIPanel.h"

namespace redoubt {

/// A popup that only shows what its layout holds.
template <UiPanelType kId>
class NoticePopup : public UIPanel {
public:
    UiPanelType GetId() const override { return kId; }
};

using PopupAchievement = NoticePopup<UiPanelType::PopupAchievement>;
using PopupFlipImage = NoticePopup<UiPanelType::PopupFlipImage>;
using PopupNewText = NoticePopup<UiPanelType::PopupNewText>;
using PopupRanking = NoticePopup<UiPanelType::PopupRanking>;

REGISTER_COMPONENT(PopupAchievement);
REGISTER_COMPONENT(PopupFlipImage);
REGISTER_COMPONENT(PopupNewText);
REGISTER_COMPONENT(PopupRanking);

}  // namespace redoubt
