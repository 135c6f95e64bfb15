#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"

namespace redoubt {

/// Drops a life box onto the tower after some waves and bosses. It is collected as it lands.
class TowerFlyDrop : public Component {
public:
    TowerFlyDrop();

private:
    void OnStart() override;
    void ActiveAnim();
    void ClaimItemDrop();

    Animator& animator = Sibling<Animator>();
    std::vector<std::string> nameAnimDrops;
};

}  // namespace redoubt
