#include "state/keys/CardKeys.h"

namespace redoubt {

int CarryDrawsIntoUnlockLevel(int draws) {
    if (CardKeys::levelCardUnlock() >= kLastCardUnlockLevel) return kDrawsPerCardUnlockLevel;
    if (draws < kDrawsPerCardUnlockLevel) return draws;

    // Those who hear of the new level see the count that earned it.
    SavePrefs::SetInt(CardKeys::countSpinCard.Key(), draws);
    CardKeys::levelCardUnlock.Add(1);
    return draws - kDrawsPerCardUnlockLevel;
}

}  // namespace redoubt
