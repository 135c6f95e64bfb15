#pragma once

#include <string>

#include "engine/core/Math.h"
#include "rules/common/Format.h"
#include "state/ids/UpgraderCategory.h"
#include "state/ids/UpgraderGroupID.h"
#include "state/ids/UpgraderID.h"

namespace redoubt {

/// One stat of the tower: its value and its two prices at any level.
struct SO_UpgradeInforData {
    std::string Name() const;
    std::string Description() const;

    /// The value at a level, with the lab's bonus.
    float GetProperty(int level) const;
    /// The value curve as it stands at a level: those of four stats steepen as they rise.
    Vec3 CalculatePropertyUpgrade(UpgraderID id, int level) const;
    /// In gold, after the lab's discount for the group.
    int GetPriceItemUpgradeBase(int level) const;
    /// In silver.
    int GetPriceItemUpgradeInGame(int level) const;
    float GetCoefficient(int level) const { return coefficient * static_cast<float>(level); }

    UpgraderGroupID upgraderGroupID{};
    /// The cluster that must be open for the stat to count in battle.
    UpgraderCategory upgraderCategory{};
    UpgraderID upgraderID{};
    Format format{};
    std::string TextID{};
    std::string icon{};
    int maxLevel = -1;
    float coefficient = 0;
    Vec3 property{1, 1, 1};
    Vec3 price_base{1, 1, 1};
    Vec3 price_ingame{1, 1, 1};
};

}  // namespace redoubt
