#pragma once

#include "battle/components/Object_DataInformation.h"
#include "battle/components/Object_Move.h"
#include "battle/enemies/EnemyRecords.h"

namespace redoubt {

/// An enemy's stats: its template's shared record, and what belongs to this copy's present life.
class EnemyData : public Object_DataInformation, public I_MoveData {
public:
    float maxHP() const override { return (objectData->maxHP + bonusMaxHP) * HPScale; }
    float attackRange() const override { return objectData->attackRange; }
    float spdMove() const override { return objectData->spdMove; }
    float damage() const { return objectData->damage; }
    SO_EnemyData& DataInformation() const { return *objectData; }

    /// The kind that it was spawned as, which decides its drops and how its death is counted.
    TypeMonster typeMonster{};
    float bonusMaxHP = 0;
    float HPScale = 1;
    double goldDrop = 0;
    double sliverDrop = 0;
    double goldBonusVoidNexus = 0;

private:
    void OnCreate() override;
    void OnEnable() override;

    SO_EnemyData* objectData = nullptr;
};

}  // namespace redoubt
