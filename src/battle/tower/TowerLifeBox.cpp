/*
 * Keeps the life box's health as an amount of its own and draws it as a share of the tower's
 * maximum.
 */
#include "battle/tower/TowerLifeBox.h"

#include <algorithm>

#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"

namespace redoubt {

REGISTER_COMPONENT(TowerLifeBox);

void TowerLifeBox::SetCurHpLifeBox(float hp) {
    curHpLifeBox = hp;
    main.fillAmount = Clamp01(hp / towerData.maxHP());
    bar_.SetActive(hp > 0);
}

void TowerLifeBox::OnStart() {
    EventDispatcher::AddEvent(EventID::OnClaimItemLifeBoxDrop, this, &TowerLifeBox::OnClaimItemLifeBoxDrop);
}

void TowerLifeBox::OnClaimItemLifeBoxDrop() {
    const float amount =
        Stats::Workshop(UpgraderID::lifebox_hp_amount) + Stats::Lab(IdSubjectType::LIFEBOX_HP_AMOUNT) / 100;
    const float limit =
        Stats::Workshop(UpgraderID::lifebox_max_hp) + Stats::Lab(IdSubjectType::LIFEBOX_MAX_HP) / 100;
    // Both figures are percentages: with 200 maximum health, an amount of 15 and a limit of 10
    // give 20. It replaces what was left of an earlier box.
    SetCurHpLifeBox(towerData.maxHP() * std::min(amount, limit) / 100);
}

}  // namespace redoubt
