#pragma once

#include "widgets/upgrades/UpgradeRow.h"

namespace redoubt {

/// A row of the battle's shop: levels of one stat that last for this battle, for silver.
class UpgraderElementUI : public UpgradeRow {
public:
    void OnclickBtnBuy() override;
    /// Adds as many levels as one purchase buys, at no cost, or nothing once the stat is at its maximum.
    void UpgradeItem();

private:
    Offer CurrentOffer() const override;
    float Balance() const override;
    void ShowValues(const std::string& current, const std::string& next) override;
    float FlatBonus() const override;
    void ScaleUp() override;

    int LevelInBattle() const;
    int LevelInPlay() const;
    int LevelsOnOffer() const;
};

}  // namespace redoubt
