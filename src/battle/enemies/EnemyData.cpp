/*
 * Looks up the shared record once by the pool's tag, and resets this copy's own values at each
 * enabling.
 */
#include "battle/enemies/EnemyData.h"

#include "battle/pool/Object_Pool.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(EnemyData);

void EnemyData::OnCreate() {
    objectData = &EnemyRecords::instance()->Of(Sibling<Object_Pool>().Tag());
}

void EnemyData::OnEnable() {
    typeMonster = objectData->typeMonster;
    bonusMaxHP = 0;
    HPScale = 1;
    goldDrop = sliverDrop = goldBonusVoidNexus = 0;
    // Last, because it fills health to maxHP(), which depends on the values above. With a record
    // of 100, a leftover HPScale of 3 would announce 300.
    Object_DataInformation::OnEnable();
}

}  // namespace redoubt
