/*
 * Runs the lucky draw popup, joining the wheel, which only shows a result, to SpinPurse, which
 * holds the spins and the prize owed. A spin is used and its prize noted as soon as the wheel
 * starts, and the payment waits until it stops. Several paths can pay, namely landing, closing,
 * disabling and quitting; they can overlap because PayPrize returns nothing once the debt is
 * settled. The buttons are redrawn after each action and once a second in between.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/language/LanguageManager.h"
#include "framework/panels/UIPanel.h"
#include "menu/wheel/LuckyDrawDial.h"
#include "menu/wheel/SpinPurse.h"
#include "rules/WatchAds.h"
#include "widgets/currency/Purchase.h"

namespace redoubt {

/// The lucky draw. A prize is kept secret while the wheel turns, and paid as soon as it stops for any reason.
class PopupLuckyDraw : public UIPanel {
public:
    PopupLuckyDraw() {
        Bind("btn_video", "BtnSpinUsingAds", &PopupLuckyDraw::BtnSpinUsingAds);
        luckyDrawDial.onSpinEndEvent.Connect(*this, [this] { Celebrate(); });
    }

    UiPanelType GetId() const override { return UiPanelType::PopupLuckyDraw; }

    void Close() override {
        // Stopping the wheel raises no end event, so the prize has to be celebrated here, before
        // the panel closes.
        luckyDrawDial.CloseLuckyDrawDial();
        Celebrate();
        UIPanel::Close();
    }

private:
    void OnAppear() override {
        UIPanel::OnAppear();
        luckyDrawDial.OpenLuckyDrawDial();
        // Something is owed here only if the game was killed in the middle of a spin.
        Celebrate();
        Run(KeepFresh());
    }

    void OnDisable() override {
        UIPanel::OnDisable();
        // Pays without sound or animation, for when the panel is disabled other than through
        // Close. After Close nothing is owed any more.
        SpinPurse::PayPrize();
    }

    void OnApplicationQuit() override { SpinPurse::PayPrize(); }

    void BtnSpin() {
        // A second spin during the first would overwrite the prize still owed, so a turning wheel
        // refuses it.
        if (luckyDrawDial.IsSpinning() || !SpinPurse::HasSpin()) return;
        // Spin returns the prize at once, and Use records it while the wheel is still turning.
        // That record is what lets OnAppear pay after an interrupted spin.
        SpinPurse::Use(luckyDrawDial.Spin());
        CheckSpin();
    }

    void BtnMoreTurn() {
        if (SpinPurse::BuyMoreTurns()) AudioManager::PlaySoundStatic("purchase");
        RefreshUI();
    }

    void BtnSpinUsingAds() {
        // The turn is granted through the callback. If that comes after this call returns,
        // KeepFresh shows the new turn at its next pass.
        WatchAds::WatchRewardedVideo(SpinPurse::GrantVideoTurn, "MoreTurnSpinAds");
        CheckSpin();
    }

    void Celebrate() {
        const std::optional<Reward> prize = SpinPurse::PayPrize();
        if (!prize) return;
        AudioManager::PlaySoundStatic("wheel_win");
        prize->FlyFrom(center);
        RefreshUI();
    }

    // Repeats because the state can change without a click here: a new day, for example, resets
    // the purchase count and so the price.
    Routine KeepFresh() {
        while (true) {
            RefreshUI();
            co_await RealSeconds(1);
        }
    }

    void CheckSpin() {
        const bool isSpin = luckyDrawDial.IsSpinning();
        txtSpin.SetText(LanguageManager::GetText(isSpin ? "wheel_spinning" : "wheel_spin"));
        lockSpin.SetActive(!SpinPurse::HasSpin());
        // Reads the lock set on the line above, so the order matters.
        btn_spin.SetGreyed(isSpin || lockSpin.IsActive());
    }

    void RefreshUI() {
        CheckSpin();
        txtPrice.SetText(ToText(SpinPurse::priceGem()));
        // The overlay covers both reasons for refusal, the daily limit and too few gems, and the
        // button below takes its grey state from it.
        btnUnBuy.SetActive(SpinPurse::purchaseCount() >= SpinPurse::kPurchasesPerDay ||
                           !CanAfford(CurrencyType::GEM, SpinPurse::priceGem()));
        btn_moreTurn.SetGreyed(btnUnBuy.IsActive());
    }

    LuckyDrawDial& luckyDrawDial = Find<LuckyDrawDial>("luckyDrawDial");
    Widget& center = Find<Widget>("center");
    Button& btn_spin = Bind("btn_spin", "BtnSpin", &PopupLuckyDraw::BtnSpin);
    Button& btn_moreTurn = Bind("btn_moreTurn", "BtnMoreTurn", &PopupLuckyDraw::BtnMoreTurn);
    Node& lockSpin = Find("lockSpin");
    Node& btnUnBuy = Find("btnUnBuy");
    Label& txtSpin = Find<Label>("txtSpin");
    Label& txtPrice = Find<Label>("txtPrice");
};

REGISTER_COMPONENT(PopupLuckyDraw);

}  // namespace redoubt
