/*
 * Shows the current purchase count on a button and opens or closes the list of choices with an
 * animation. The count lives in GameDatas, and its change event brings the text up to date; only
 * whether the list is open is kept here.
 */
#include "engine/animation/Animator.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "framework/events/EventDispatcher.h"
#include "framework/language/LanguageManager.h"
#include "state/GameDatas.h"

namespace redoubt {

/// The button that says how many levels one purchase buys, and unfolds the list of choices.
class BuyXSelector : public GameActor {
public:
    BuyXSelector() { Bind("btn_buyX", "BtnBuyX", &BuyXSelector::BtnBuyX); }

private:
    static constexpr int kCountCalledMax = 4;

    void OnCreate() override {
        EventDispatcher::AddEvent(EventID::OnChangeCountBuyX, this, &BuyXSelector::OnChangeCountBuyX);
        // The event tells of changes only, so the first text has to be written here.
        OnChangeCountBuyX();
    }

    // Without this reset, a selector disabled with its list open would play "Close" on the next
    // tap.
    void OnDisable() override { isOpenListBuyX = false; }

    void BtnBuyX() {
        animatorBuyX.Play(isOpenListBuyX ? "Close" : "Open");
        isOpenListBuyX = !isOpenListBuyX;
    }

    void OnChangeCountBuyX() {
        const int count = GameDatas::CountBuyXUpgrader();
        // A stored count of 4 is shown as the word for "max"; any other, such as 2, goes into the
        // "buy_x" text as a number.
        txtBuyX.SetText(count == kCountCalledMax ? LanguageManager::GetText("max")
                                                 : LanguageManager::Format("buy_x", count));
    }

    Label& txtBuyX = Find<Label>("txtBuyX");
    Animator& animatorBuyX = Sibling<Animator>();
    bool isOpenListBuyX = false;
};

REGISTER_COMPONENT(BuyXSelector);

}  // namespace redoubt
