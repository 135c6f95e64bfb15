#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace redoubt {

/// The price on a button of the event's shop. It greys the button while the player's badges fall short.
class BadgePrice : public Component {
public:
    void SetPrice(float price);
    /// Shows a text in the price's place, and takes no more taps.
    void SetSoldOut(std::string_view text);

    /// Takes the badges. False when there are too few.
    bool Pay() const;

private:
    void OnCreate() override;
    void Refresh();

    Button& button_ = Sibling<Button>();
    Label& label_ = Find<Label>(Settings().Text("label"));
    Node& icon_ = Find("iconBadge");
    Node* const btnUnBuy = node.Find("btnUnBuy");
    float price_ = 0;
};

}  // namespace redoubt
