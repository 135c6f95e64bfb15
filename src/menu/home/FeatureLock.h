#pragma once

#include "engine/scene/Node.h"

namespace redoubt {

/// The two looks of a button whose feature has to be unlocked first.
struct FeatureLock {
    Node& unlocked;
    Node& locked;

    void Show(bool isUnlocked) const {
        unlocked.SetActive(isUnlocked);
        locked.SetActive(!isUnlocked);
    }
};

}  // namespace redoubt
