#pragma once

#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "widgets/currency/GreyOverlay.h"

namespace redoubt {

/// The base of what sells the next weapon: it keeps the price on show, grey while power stones are short.
class UnlockPrice : public GameActor {
protected:
    explicit UnlockPrice(std::string_view priceLabel) : price_(Find<Label>(priceLabel)) {}

    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    /// Hides the node when no weapon is left to sell.
    void Refresh();

    Label& price_;
    GreyOverlay btnUnBuy{Find("btnUnBuy")};
};

}  // namespace redoubt
