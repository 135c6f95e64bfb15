#include "engine/layout/ComponentTypes.h"
#include "menu/cards/details/CardInfoPanel.h"

namespace redoubt {

/// The details of a card that has just been drawn, only to be read.
class PopupCardInfoRoll : public CardInfoPanel {
    UiPanelType GetId() const override { return UiPanelType::PopupCardInfoRoll; }
};

REGISTER_COMPONENT(PopupCardInfoRoll);

}  // namespace redoubt
