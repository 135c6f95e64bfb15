#pragma once

#include "framework/actors/Singleton.h"

namespace redoubt {

/// Swallows every touch on the scene while it is up.
class BlockInputUI : public Singleton<BlockInputUI> {
public:
    void blockInput(bool isActive) { obj_blockInput.SetActive(isActive); }
    /// Waits with the blocker up.
    Routine BlockDuring(Wait wait);

private:
    Node& obj_blockInput = Find("obj_blockInput");
};

}  // namespace redoubt
