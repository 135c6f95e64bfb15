#pragma once

#include "engine/physics/Collider.h"
#include "framework/actors/GameActor.h"
#include "framework/events/EventPayload.h"

namespace redoubt {

/// The freezing area of the card `EPIC_FREEZE_AREA`: an enemy that enters it stays slowed for life.
class TowerSlow : public GameActor, public TriggerListener {
private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void OnEquip(const EventPayload& card);
    void OnUnequip(const EventPayload& card);
    void ActiveSLow(bool active);

    Node& obj_Graphic_slow = Find("obj_Graphic_slow");
    Collider& colliderSlow = Sibling<Collider>();
};

}  // namespace redoubt
