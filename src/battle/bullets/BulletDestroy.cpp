/*
 * Registers the component; its behaviour is inline in the class.
 */
#include "battle/bullets/BulletDestroy.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(BulletDestroy);

}  // namespace redoubt
