#include "battle/pool/Object_Pool.h"
#include "engine/animation/Animator.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {

/// One ring of the shockwave. Its animator spreads it in real time; its hits are a bullet's.
class ShockWaveTemplate : public Component {
private:
    void OnCreate() override { animator_.SetRealTime(true); }
    void OnEnable() override { Run(Spread()); }

    Routine Spread() {
        // Nothing collides in a pause, so a ring that ran out in one waits to deal its hits.
        co_await Until([this] { return !animator_.IsPlaying() && Time::Delta() > 0; });
        co_await EndOfFrame();
        Sibling<Object_Pool>().ReturnPool();
    }

    Animator& animator_ = Sibling<Animator>();
};

REGISTER_COMPONENT(ShockWaveTemplate);

}  // namespace redoubt
