#include "battle/components/Object_Destroy.h"
#include "battle/effects/Detonator.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"

namespace redoubt {

/// Blows a missile up at its hit, and tells the launcher.
class Missile_Destroy : public Object_Destroy {
public:
    void Destroy(const Damager*) override {
        detonator_.Detonate();
        EventDispatcher::PostEvent(EventID::OnMissileDestroy);
    }

private:
    Detonator& detonator_ = Sibling<Detonator>();
};

REGISTER_COMPONENT(Missile_Destroy);

}  // namespace redoubt
