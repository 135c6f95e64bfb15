#pragma once

#include "widgets/upgrades/UpgradeRow.h"

namespace redoubt {

using UpgraderFactoryCellData = UpgradeCellData;

/// A workshop row: permanent levels of one stat, for gold.
class UpgraderFactoryElement : public UpgradeRow {
public:
    void OnclickBtnBuy() override;

private:
    Offer CurrentOffer() const override;
    float Balance() const override;
    void ShowValues(const std::string& current, const std::string& next) override;
    bool IsUnlocked() const override { return Level() > 1 || UpgradeRow::IsUnlocked(); }

    int Level() const;
    void OnBuySuccess();
};

}  // namespace redoubt
