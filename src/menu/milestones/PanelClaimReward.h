#pragma once

#include "engine/animation/Animator.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// The banner that greets a claim and leaves by itself.
class PanelClaimReward : public GameActor {
public:
    void Show() { node.SetActive(true); }

private:
    void OnEnable() override { Run(ShowForAMoment()); }
    Routine ShowForAMoment();

    Animator& anim = Sibling<Animator>();
};

}  // namespace redoubt
