#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/actors/BaseUICellView.h"
#include "rules/workshop/SO_UpgradeInforData.h"

namespace redoubt {

struct UpgradeCellData : BaseUICellData {
    const SO_UpgradeInforData* DataUpgrade = nullptr;
};

/// One stat for sale, in the workshop or in the battle's shop. A subclass says which levels are on offer
/// and what pays for them.
class UpgradeRow : public BaseUICellView<UpgradeCellData> {
public:
    void SetData(const UpgradeCellData& data) override;
    const SO_UpgradeInforData& Stat() const { return *_data.DataUpgrade; }
    /// As of the last refresh.
    int Price() const { return currentPrice; }
    bool IsMaxed() const { return CurrentOffer().isMaxed; }

    /// Reads everything anew. Does nothing until the row has its data.
    void Refresh();
    /// Greys the button while the price on show is out of reach.
    void CheckBalance();
    void CheckUnlockItemUpgrade() { node.SetActive(IsUnlocked()); }
    void ShowInfor();

    virtual void OnclickBtnBuy() = 0;

    Button& btnUpgrader = Bind("btnUpgrader", "OnclickBtnBuy", &UpgradeRow::OnclickBtnBuy);

protected:
    struct Offer {
        /// The levels whose values are shown.
        int level, nextLevel;
        /// Before the discounts that the two shops share.
        int price;
        bool isMaxed;
    };

    UpgradeRow() { Bind("btn_info", "ShowInfor", &UpgradeRow::ShowInfor); }

    virtual Offer CurrentOffer() const = 0;
    virtual float Balance() const = 0;
    /// Writes the two numbers, which come without their unit.
    virtual void ShowValues(const std::string& current, const std::string& next) = 0;
    virtual bool IsUnlocked() const;
    /// What is added to the stat at every level, before the relics.
    virtual float FlatBonus() const;
    virtual void ScaleUp();

    std::string format() const { return Stat().format == Format::PERCENT ? "%" : ""; }
    /// Where one purchase takes the stat from that level: as many levels on as the buy-x count says, and no
    /// further than the maximum. The row previews exactly this level.
    int LevelAfterPurchase(int level) const;
    /// The sound and the flash of a purchase.
    void Celebrate();

    void OnEnable() override;

    Label& currentInfoText = Find<Label>("currentInfoText");
    Label& nextInfoText = Find<Label>("nextInfoText");
    int currentPrice = 0;

private:
    std::string NumberAt(int level) const;

    Image& icon = Find<Image>("icon");
    Label& id_Text = Find<Label>("id_Text");
    Label& priceText = Find<Label>("priceText");
    Node& preview = Find("preview");
    Node& txtMaxUpgrade = Find("txtMaxUpgrade");
    Node& disableBuy = Find("disableBuy");
    float duration = Settings().Float("duration", 0.25f);
    Tween scaleTween;
};

}  // namespace redoubt
