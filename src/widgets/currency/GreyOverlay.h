#pragma once

#include "engine/ui/Widget.h"
#include "widgets/currency/Purchase.h"

namespace redoubt {

/// The grey face of a price button, shown while the price is out of reach. The button around it greys too.
class GreyOverlay {
public:
    explicit GreyOverlay(Node& face) : face_(face) {}

    void Show(bool isShort) const {
        face_.SetActive(isShort);
        face_.Parent()->As<Widget>().SetGreyed(isShort);
    }
    void ShowIfShort(CurrencyType type, float price) const { Show(!CanAfford(type, price)); }

private:
    Node& face_;
};

}  // namespace redoubt
