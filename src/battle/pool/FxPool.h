#pragma once

#include "battle/pool/Object_Pool.h"

namespace redoubt {

/// A pooled effect, which gives itself back after `timeReturnPool` seconds of game time.
class FxPool : public Object_Pool {
private:
    void OnEnable() override { countTime = timeReturnPool; }
    void OnUpdate() override;

    const float timeReturnPool = Settings().Float("timeReturnPool");
    float countTime = 0;
};

}  // namespace redoubt
