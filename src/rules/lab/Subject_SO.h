#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/DateTime.h"
#include "rules/common/BuyingType.h"
#include "rules/common/Format.h"
#include "rules/lab/SubjectType.h"
#include "state/ids/IdSubjectType.h"
#include "state/ids/LabCategory.h"

namespace redoubt {

/// Where a subject's price and time come from: its curves, one fixed pair, or a row for each level.
enum class SubjectTypeSupport { NONE, SUPPORT, BONUS };

/// The price and the seconds of one level of a `BONUS` subject.
struct InforLabSupport {
    std::string name;
    float price = 0;
    float time = 0;
};

/// One subject of research: its bonus, price and duration at the stored level.
struct Subject_SO {
    std::string Name() const;
    std::string Description() const;

    /// 1 before any research.
    int currentLevel() const;
    /// Not set while no research of it runs.
    DateTime timeTargetFinish() const;
    bool isUpgrading() const;
    bool IsSubjectSupport() const { return subjectTypeSupport == SubjectTypeSupport::SUPPORT; }
    bool IsSubjectBonus() const { return subjectTypeSupport == SubjectTypeSupport::BONUS; }

    /// The bonus now: 0 for a `REWARD` subject until its cluster has been granted.
    float GetCurrentProperty() const;
    /// The bonus at the next level, or 1 in place of 0.
    float GetNextProperty() const;
    float Property(int level) const;

    /// The gold that the next research costs.
    std::int64_t GetCurrentPrice() const;
    /// The price curve at a level, after the lab's discount.
    std::int64_t Price(int level) const;

    /// The seconds that a research takes. Only a subject with a time curve looks at `level`.
    float Time(int level) const;
    float GetCurrentTime() const { return Time(currentLevel()); }
    float GetNextTime() const { return Time(currentLevel() + 1); }
    float TimeSupport() const { return DisCountUpgrdaeLab(timeUpgrade); }
    float TimeSubjectBonus() const;
    /// Shortens a time by the lab's own speed and by the equipped relics.
    static float DisCountUpgrdaeLab(float seconds);

    SubjectType subjectType{};
    IdSubjectType id{};
    Format format{};
    int levelMax = 0;
    Vec3 property{};
    BuyingType buyingType = BuyingType::GOLD;
    LabCategory labCategory{};

    SubjectTypeSupport subjectTypeSupport{};
    Vec3 priceGold{};
    Vec3 time{};
    float priceBuy = 0;
    float timeUpgrade = 0;
    std::vector<InforLabSupport> inforLabSupport{};
};

}  // namespace redoubt
