/*
 * Builds the slot titles and bonus texts that the lab's slots and subject rows share.
 */
#include "menu/lab/LabTexts.h"

#include <cmath>

#include "framework/language/LanguageManager.h"
#include "rules/lab/Subject_SO.h"

namespace redoubt {

std::string LabSlotTitle(int slot) {
    return LanguageManager::GetText("Lab") + " " + ToText(slot + 1);
}

std::string LabBonusText(const Subject_SO& subject) {
    // Reductions are stored as negative bonuses.
    const auto shown = [&](float bonus) { return ToText(std::abs(bonus)).append(UnitOf(subject.format)); };
    // A stored bonus of -5 is shown as 5 with its unit.
    const float current = subject.GetCurrentProperty();
    // At the last level, a bonus of 0 is shown as 1.
    if (subject.currentLevel() >= subject.levelMax) return shown(current == 0 ? 1 : current);
    return shown(current) + "<sprite name=mui ten ngang>" + shown(subject.GetNextProperty());
}

}  // namespace redoubt
