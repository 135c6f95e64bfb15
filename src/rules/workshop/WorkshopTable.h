#pragma once

#include <string_view>

#include "rules/workshop/SO_UpgradeInforManager.h"
#include "rules/workshop/SO_UpgradeTowerManager.h"

namespace redoubt {

/// The authored workshop, read and checked: its stats, and the tabs whose clusters point at them.
struct WorkshopTable {
    static constexpr std::string_view kTable = "data/workshop.json";

    explicit WorkshopTable(const Table& table);

    SO_UpgradeInforManager stats;
    SO_UpgradeTowerManager tabs;
};

}  // namespace redoubt
