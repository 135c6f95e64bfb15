/*
 * Scrolls the shop back to its top whenever the page is enabled.
 */
#include "menu/shop/ShopCtrl.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(ShopCtrl);

void ShopCtrl::OnEnable() {
    scrollRect.SetOffset(0);
}

}  // namespace redoubt
