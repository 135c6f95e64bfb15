/*
 * Overwrites the red, green and blue of the elements that were collected at construction.
 */
#include "battle/effects/Tinted.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(Tinted);

void Tinted::Paint(Color tint) {
    for (Renderer* element : elements_) element->color = {tint.r, tint.g, tint.b, element->color.a};
}

}  // namespace redoubt
