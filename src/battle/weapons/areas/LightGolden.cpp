#include "battle/weapons/areas/LightGolden.h"

#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"

namespace redoubt {
namespace {

constexpr float kBaseBonus = 2;

}  // namespace

REGISTER_COMPONENT(LightGolden);

// The collider scales with the node too, so the light reaches the whole field, well past its visible rim.
void LightGolden::SetUp(float radius) {
    circleCollider.radius = radius;
    node.SetScale(radius);
    node.SetActive(false);
}

void LightGolden::OnCreate() {
    ReadBonus();
    EventDispatcher::AddEvent(EventID::OnUpgradeSubjectSuccessLab, this, &LightGolden::ReadBonus);
}

void LightGolden::OnTriggerStay(Collider& other) {
    if (EnemyCtrl* enemy = EnemyCtrl::Of(other)) enemy->destroy.CastedLight(bonus);
}

void LightGolden::OnTriggerExit(Collider& other) {
    if (EnemyCtrl* enemy = EnemyCtrl::Of(other)) enemy->destroy.OutLight();
}

void LightGolden::ReadBonus() {
    bonus = kBaseBonus + Stats::Lab(IdSubjectType::GOLDEN_SANCTUARY_BONUS);
}

}  // namespace redoubt
