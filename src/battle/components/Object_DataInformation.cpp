/*
 * Caps new health at the maximum, stores it as a ratio and then tells the listeners.
 */
#include "battle/components/Object_DataInformation.h"

#include <algorithm>

namespace redoubt {

void Object_DataInformation::SetHpCurrent(float hp) {
    const float maximum = maxHP();
    hp = std::min(hp, maximum);
    // Stored before the signal, so a listener that asks for the health gets the new one.
    ratioHP = hp / maximum;
    OnHPChanged(hp, maximum);
}

}  // namespace redoubt
