/*
 * Lists the ultimate weapons and leads to the chooser for unlocking another. The popup connects
 * its parts in the constructor: the unlock button gets the chooser, and the chooser gets the
 * information tab. Rows are made once for all weapons, and Refresh then lets each row check its
 * own unlock state. When an unlock event arrives, the chooser closes, the rows are refreshed and
 * the list glides to the new weapon.
 */
#include <vector>

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/events/EventDispatcher.h"
#include "framework/panels/UIPanel.h"
#include "menu/weapons/TabUltimateChoose.h"
#include "menu/weapons/TabUltimateInfor.h"
#include "menu/weapons/UW_UpgradeElement.h"
#include "rules/ConfigManager.h"
#include "rules/weapons/UltimateWeaponCtrl.h"

namespace redoubt {

/// The button that leads to the next weapon.
class UnlockUWElement : public UnlockPrice {
public:
    UnlockUWElement() : UnlockPrice("txtPrice") { Bind(Sibling<Button>(), "OnBuy", &UnlockUWElement::OnBuy); }

    /// The popup sets it.
    TabUltimateChoose* tabUltimateChoose = nullptr;

private:
    // Follows the pointer without a check, so it relies on the popup's constructor having set it
    // before the first tap.
    void OnBuy() { tabUltimateChoose->node.SetActive(true); }
};

REGISTER_COMPONENT(UnlockUWElement);

/// The armoury: the ultimate weapons that the player owns, and the way to the next one.
class PopupUltimateWeapon : public UIPanel {
public:
    PopupUltimateWeapon() {
        // Both links point to components found in this popup's layout. They are set in the
        // constructor, so they are in place before a button can be tapped.
        Find<UnlockUWElement>("UnlockUWElement").tabUltimateChoose = &tabUltimateChoose;
        tabUltimateChoose.tabUltimateInfor = &Find<TabUltimateInfor>("tabUltimateInfor");
    }

    UiPanelType GetId() const override { return UiPanelType::PopupUltimateWeapon; }

private:
    void OnCreate() override {
        // Locked weapons get a row too, so an unlock needs no new row, only another check.
        for (const SO_UW_Base* weapon : Cfg().UWCtrl.datas.ultimateWeapons) {
            auto& row = Layout::Instantiate<UW_UpgradeElement>(uW_UpgradeElement, content.node);
            row.SetData(UW_UpgradeCellData(weapon));
            upgradeUWElements.push_back(&row);
        }
        EventDispatcher::AddEvent(EventID::OnUnlockUltimateWeapon, this, &PopupUltimateWeapon::OnUnlocked);
    }

    void OnAppear() override {
        UIPanel::OnAppear();
        // Repeated on each appearance, as the rows are built only once and hold no fresh unlock
        // state by themselves.
        Refresh();
    }

    void OnOpenUltimate() { tabUltimateChoose.node.SetActive(true); }

    void OnUnlocked(const EventPayload& id) {
        tabUltimateChoose.CloseTab();
        // Comes before the search below, so that the offset is taken after the rows have changed.
        Refresh();
        for (const UW_UpgradeElement* row : upgradeUWElements) {
            // The event must carry a UW_ID, which picks the row to glide to; if no row matches,
            // the list stays where it is.
            if (row->Id() == id.As<UW_ID>()) content.GlideTo(content.OffsetOf(row->Sibling<Widget>()));
        }
    }

    void Refresh() {
        for (UW_UpgradeElement* row : upgradeUWElements) row->CheckUnlock();
        // This node is itself a button, so a player with no weapon can open the chooser from it.
        empty_.node.SetActive(Cfg().UWCtrl.datas.CountUnlock() == 0);
    }

    TabUltimateChoose& tabUltimateChoose = Find<TabUltimateChoose>("tabUltimateChoose");
    std::string uW_UpgradeElement = Settings().Text("uW_UpgradeElement");
    ScrollView& content = Find<ScrollView>("content");
    Button& empty_ = Bind("empty", "OnOpenUltimate", &PopupUltimateWeapon::OnOpenUltimate);
    std::vector<UW_UpgradeElement*> upgradeUWElements;
};

REGISTER_COMPONENT(PopupUltimateWeapon);

}  // namespace redoubt
