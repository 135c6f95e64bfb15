/*
 * Chains signals through `std::ref`, which reaches the live lists and not copies, so listeners
 * connected after construction are called too.
 */
#include "framework/animation/StageAnimationTrigger.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(StageAnimationTrigger);

StageAnimationTrigger::StageAnimationTrigger() {
    auto& stage = Sibling<StageAnimation>();
    stage.Event.Connect(*this, std::ref(onEvent));
    stage.Start.Connect(*this, std::ref(onStart));
    stage.Complete.Connect(*this, std::ref(onComplete));
}

}  // namespace redoubt
