/*
 * Sells a gold pack or gives it away on a timer, depending on its price. The constructor decides
 * which and looks up only the nodes of that kind, after which freeOffer_ tells OnCreate and
 * OnEnable which kind they have. Both ways end in GrantGold, once TryPay has taken the gems or
 * Take has accepted the click.
 */
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/platform/NumberText.h"
#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "framework/events/EventDispatcher.h"
#include "menu/shop/BasePack.h"
#include "menu/shop/FreeOffer.h"
#include "state/GameDatas.h"
#include "widgets/currency/Purchase.h"
#include "widgets/currency/TextIcon.h"

namespace redoubt {

/// A pack of gold in the shop: for gems, or free every three hours when it has no price.
class GoldShopElement : public GameActor {
public:
    GoldShopElement();

private:
    void OnCreate() override;
    void OnEnable() override;
    void RefreshButtons();
    void Claim();
    void ClaimFree();
    void GrantGold();

    const GoldPack goldPack{Settings().Text("basePack")};
    Widget& center = Find<Widget>("center");
    /// An offer has either this or the two buttons, of which one is shown.
    std::optional<FreeOffer> freeOffer_;
    // Both pointers are set only for a pack with a price and stay null for a free one.
    Button* obj_Buy = nullptr;
    Button* obj_BuyHide = nullptr;
};

REGISTER_COMPONENT(GoldShopElement);

GoldShopElement::GoldShopElement() {
    Find<Label>("txt_Gold").SetText(ToText(goldPack.amount));
    if (goldPack.price > 0) {
        obj_Buy = &Bind("obj_Buy", "Claim", &GoldShopElement::Claim);
        // Wired to the same Claim, so a click on the greyed button also leaves the decision to
        // TryPay.
        obj_BuyHide = &Bind("obj_BuyHide", "Claim", &GoldShopElement::Claim);
        const std::string price = TextIcon::AddIcon(ToText(goldPack.price), TextIcon::gem);
        Find<Label>("txt_Price").SetText(price);
        Find<Label>("txt_PriceHide").SetText(price);
        obj_BuyHide->SetGreyed(true);
    } else {
        Button& btn_freeClaim = Bind("btn_freeClaim", "ClaimFree", &GoldShopElement::ClaimFree);
        freeOffer_.emplace(GameDatas::timeClaimFreeGold_Target, btn_freeClaim, Find<Label>("txt_time"));
    }
}

void GoldShopElement::OnCreate() {
    // A free offer has no buy buttons, and RefreshButtons would dereference null pointers.
    if (freeOffer_) return;
    EventDispatcher::AddEvent(EventID::OnGemChanged, this, &GoldShopElement::RefreshButtons);
    RefreshButtons();
}

void GoldShopElement::OnEnable() {
    if (freeOffer_) Run(freeOffer_->WaitUntilReady());
}

void GoldShopElement::RefreshButtons() {
    const bool isAffordable = CanAfford(CurrencyType::GEM, goldPack.price);
    obj_Buy->node.SetActive(isAffordable);
    obj_BuyHide->node.SetActive(!isAffordable);
}

void GoldShopElement::Claim() {
    if (TryPay(CurrencyType::GEM, goldPack.price)) GrantGold();
}

void GoldShopElement::ClaimFree() {
    if (!freeOffer_->Take()) return;
    GrantGold();
    // Take has stored a new target by now, so this countdown runs to the next free claim.
    Run(freeOffer_->WaitUntilReady());
}

void GoldShopElement::GrantGold() {
    goldPack.Goods().PayFrom(center);
    center.Sibling<Animator>().Play("punch");
}

}  // namespace redoubt
