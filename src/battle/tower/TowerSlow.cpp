/*
 * Switches a slowing trigger area and its graphic on and off together as one card is equipped and
 * unequipped. Enemies are slowed by the trigger's enter callback.
 */
#include "battle/tower/TowerSlow.h"

#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr CardID kCard = CardID::EPIC_FREEZE_AREA;
constexpr float kForLife = 9999;

}  // namespace

REGISTER_COMPONENT(TowerSlow);

void TowerSlow::OnStart() {
    EventDispatcher::AddEvent(EventID::OnEquipCard, this, &TowerSlow::OnEquip);
    EventDispatcher::AddEvent(EventID::OnUnequipcard, this, &TowerSlow::OnUnequip);
    // The card may have been equipped before this began to listen, so the first state is read, not
    // awaited.
    ActiveSLow(GameDatas::IsCardEquiped(kCard));
}

void TowerSlow::OnTriggerEnter(Collider& other) {
    // Nothing here lifts the slow again, neither leaving the area nor unequipping the card.
    if (EnemyCtrl* enemy = EnemyCtrl::Of(other)) enemy->effects.Slow(Stats::Card(kCard), kForLife);
}

void TowerSlow::OnEquip(const EventPayload& card) {
    if (card.As<CardID>() == kCard) ActiveSLow(true);
}

void TowerSlow::OnUnequip(const EventPayload& card) {
    if (card.As<CardID>() == kCard) ActiveSLow(false);
}

void TowerSlow::ActiveSLow(bool active) {
    obj_Graphic_slow.SetActive(active);
    colliderSlow.SetOn(active);
}

}  // namespace redoubt
