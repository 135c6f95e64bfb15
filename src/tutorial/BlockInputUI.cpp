/*
 * Raises the blocker, suspends on the given wait, and lowers the blocker when the wait completes.
 */
#include "tutorial/BlockInputUI.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(BlockInputUI);

Routine BlockInputUI::BlockDuring(Wait wait) {
    blockInput(true);
    co_await wait;
    blockInput(false);
}

}  // namespace redoubt
