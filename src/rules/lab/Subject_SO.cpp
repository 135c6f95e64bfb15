/*
 * Answers what a subject gives, costs and takes, from its authored values and the level in the
 * store. Price and time each branch on where the subject's costs come from: a row, a fixed pair or
 * a curve. The lab's own subjects feed back into this, as their bonuses lower the curve prices and
 * all the times.
 */
#include "rules/lab/Subject_SO.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "framework/helpers/Extensions.h"
#include "framework/language/LanguageManager.h"
#include "rules/ConfigManager.h"
#include "rules/common/Prices.h"
#include "rules/lab/LabInforCtrl.h"
#include "rules/relics/RelicsCtrl.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

/// The share that is left after the percent of a subject such as the lab's discount.
float ShareLeftBy(IdSubjectType id) {
    // A bonus of 25 leaves a share of 0.75.
    return 1 - GameActor::Cfg().labCtrl.GetCurrentProperty(id) / 100;
}

/// A subject at its maximum has no row of its own, and keeps showing the last one.
const InforLabSupport& CurrentRow(const Subject_SO& subject) {
    const int rows = static_cast<int>(subject.inforLabSupport.size());
    // Level 1 reads row 0. With four rows, level 5 is held to 4 and reads row 3, and a level of 0
    // also reads row 0.
    return subject.inforLabSupport.at(std::max(std::min(subject.currentLevel(), rows) - 1, 0));
}

}  // namespace

std::string Subject_SO::Name() const {
    return LanguageManager::GetText(EnumName(id));
}

std::string Subject_SO::Description() const {
    return LanguageManager::GetText("desc_" + EnumName(id));
}

int Subject_SO::currentLevel() const {
    return GameDatas::GetLevelSubjectLab(id);
}

DateTime Subject_SO::timeTargetFinish() const {
    return GameDatas::GetTimeTargetSubject(id);
}

bool Subject_SO::isUpgrading() const {
    // `CompleteUpgrade` resets the stored time to an empty `DateTime`, which counts as past.
    return Clock::Now() < timeTargetFinish();
}

float Subject_SO::GetCurrentProperty() const {
    const int level = currentLevel();
    // A `REWARD` subject depends on its cluster alone, whatever its level. Any other gives its
    // bonus from level 1, before any research.
    const bool isOwned =
        buyingType == BuyingType::REWARD ? GameDatas::IsClusterUnlockLabInfor(labCategory) : level != 0;
    return isOwned ? Property(level) : 0;
}

float Subject_SO::GetNextProperty() const {
    const float next = Property(currentLevel() + 1);
    return next == 0 ? 1 : next;
}

float Subject_SO::Property(int level) const {
    return Extensions::QuadraticEquation(property, level);
}

std::int64_t Subject_SO::GetCurrentPrice() const {
    // Row and fixed prices are charged as authored; only the curve price gets the steps and the
    // lab's discount.
    if (IsSubjectBonus()) return ToPrice<std::int64_t>(CurrentRow(*this).price);
    if (IsSubjectSupport()) return ToPrice<std::int64_t>(priceBuy);
    return Price(currentLevel());
}

std::int64_t Subject_SO::Price(int level) const {
    // The level is used twice: to steepen the curve, then to read it. The discount applies before
    // the cut to a whole number, so a full price of 999 at a share of 0.75 is 749.
    const float full = Extensions::QuadraticEquation(SteppedPriceCurve(priceGold, level), level);
    return ToPrice<std::int64_t>(full * ShareLeftBy(IdSubjectType::LAB_DISCOUNT));
}

float Subject_SO::Time(int level) const {
    // Rows are picked by the stored level, not by `level`, so `GetNextTime` equals
    // `GetCurrentTime` for these subjects.
    if (IsSubjectBonus()) return TimeSubjectBonus();
    if (IsSubjectSupport()) return TimeSupport();
    return DisCountUpgrdaeLab(Extensions::QuadraticEquation(time, level));
}

float Subject_SO::TimeSubjectBonus() const {
    return DisCountUpgrdaeLab(CurrentRow(*this).time);
}

float Subject_SO::DisCountUpgrdaeLab(float seconds) {
    const RelicsCtrl& relics = GameActor::Cfg().relicsCtrl;
    // The share left by the lab's speed is passed through the relics, and their result scales the
    // time: if they return 0.5, 600 seconds become 300.
    return seconds *
           relics.PercentDeductRelic(BonusTypeRelic::LabSpeed, ShareLeftBy(IdSubjectType::LAB_SPEED));
}

}  // namespace redoubt
