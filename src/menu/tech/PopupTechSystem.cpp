/*
 * Shows the module inventory in tabs and sells new modules for gems. Opening a tab, changing the
 * filter and buying all end in LoadDataTech, which fills the current page's shelf and rewrites the
 * count. A purchase is paid first, then rolled into the stored inventory, then listed, and last
 * revealed in a panel of its own. Prices are redrawn on appearance and whenever the gem event
 * arrives, since what the player can afford changes with the balance.
 */
#include <vector>

#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Label.h"
#include "engine/ui/PagedView.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/language/LanguageManager.h"
#include "framework/panels/UIPanel.h"
#include "menu/tech/PanelBuyModule.h"
#include "menu/tech/TechDraw.h"
#include "menu/tech/TechShelf.h"
#include "menu/tech/TechSystemSO.h"
#include "state/TechSystemStorage.h"
#include "widgets/currency/CurrencyArt.h"
#include "widgets/currency/Purchase.h"

namespace redoubt {

/// The collection of tech modules, and the buttons that buy more for gems.
class PopupTechSystem : public UIPanel {
public:
    PopupTechSystem() {
        Bind("btnHelp", "OpenPanelInfor", &PopupTechSystem::OpenPanelInfor);
        Bind("panelInfor/btn_dismiss", "ClosePanelInfor", &PopupTechSystem::ClosePanelInfor);
        // The constructor body runs after the member initializers, so filter_ is already found
        // here.
        filter_.onChanged.Connect(*this, [this] { LoadDataTech(); });
    }

    UiPanelType GetId() const override { return UiPanelType::PopupTechSystem; }

private:
    void OnAppear() override {
        UIPanel::OnAppear();
        // Each appearance starts from the first tab, whichever one was open before.
        OpenTab(0);
        ShowPrices();
    }

    void RegisterEvent() override {
        EventDispatcher::AddEvent(EventID::OnGemChanged, this, &PopupTechSystem::ShowPrices);
    }

    void UnregisterEvent() override {
        EventDispatcher::RemoveEvent(EventID::OnGemChanged, this, &PopupTechSystem::ShowPrices);
    }

    void OpenTab(int index) {
        // One index serves shelves, buttons and pages, so the buttons must match the shelves in
        // number and order.
        for (int each = 0; each < std::ssize(tabTechs); ++each) {
            tabTechs[each]->node.SetActive(each == index);
            tabButtons_[each]->SetChosen(each == index);
        }
        // Must come before LoadDataTech, which asks the view for its page to choose the shelf to
        // fill.
        scrollRect.JumpTo(index);
        LoadDataTech();
    }

    void LoadDataTech() {
        // The other shelves are left as they are and catch up with the filter and the inventory
        // when their tab is opened.
        tabTechs[scrollRect.Page()]->Show(filter_);
        ChangeTxtCountTech();
    }

    void ChangeTxtCountTech() {
        // Counts the whole inventory, including modules that the filter hides.
        const int count = static_cast<int>(TechSystemStorage::LoadData().items.size());
        txtCountTech.SetText(LanguageManager::Format("tech_count", count, maxSlotTech));
    }

    void OpenPanelInfor() { panelInfor.SetActive(true); }
    void ClosePanelInfor() { panelInfor.SetActive(false); }

    void ShowPrices() {
        ShowPrice(btnBuyX1_, TechSystemSO::Shared().priceBuyX1);
        ShowPrice(btnBuyX10_, TechSystemSO::Shared().priceBuyX10);
    }

    static void ShowPrice(Button& button, int price) {
        button.Find<Label>("txtPrice").SetText(WithIcon(CurrencyType::GEM, price));
        // Compared with the current balance, so this has to run again after each change of gems.
        button.SetGreyed(!CanAfford(CurrencyType::GEM, price));
    }

    void BuyModuleX1() { Buy(1, TechSystemSO::Shared().priceBuyX1); }
    void BuyModuleX10() { Buy(10, TechSystemSO::Shared().priceBuyX10); }

    void Buy(int count, int price) {
        // Payment comes before any roll: if it fails, no module is drawn and the pity counter
        // stays put.
        if (!TryPay(CurrencyType::GEM, price)) return;

        AudioManager::PlaySoundStatic("card_reveal");
        std::vector<ItemTechSystemData> modules;
        // Roll also stores each module, so the list here serves only the reveal. LoadDataTech must
        // follow the loop to include the new modules.
        for (int i = 0; i < count; ++i) modules.push_back(TechDraw::Roll());
        LoadDataTech();
        panelBuyModule_.Reveal(modules);
    }

    /// Only shown: buying goes on beyond it.
    const int maxSlotTech = Settings().Int("maxSlotTech");
    PagedView& scrollRect = Find<PagedView>("scrollRect");
    // Initialized from scrollRect, so it must stay declared after it: members are initialized in
    // the order of their declaration.
    std::vector<TechShelf*> tabTechs = scrollRect.node.GetAllInChildren<TechShelf>();
    Label& txtCountTech = Find<Label>("txtCountTech");
    Node& panelInfor = Find("panelInfor");
    TechFilter& filter_ = Find<TechFilter>("TechFilter");
    PanelBuyModule& panelBuyModule_ = Find<PanelBuyModule>("PanelBuyModule");
    std::vector<Button*> tabButtons_ = BindAll("btnTab", "OpenTab", &PopupTechSystem::OpenTab);
    Button& btnBuyX1_ = Bind("btnBuyX1", "BuyModuleX1", &PopupTechSystem::BuyModuleX1);
    Button& btnBuyX10_ = Bind("btnBuyX10", "BuyModuleX10", &PopupTechSystem::BuyModuleX10);
};

REGISTER_COMPONENT(PopupTechSystem);

}  // namespace redoubt
