#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace redoubt {

/// The copies of one layout that wait to be used again. Shared, as a copy may outlive the table of pools.
using IdleCopies = std::shared_ptr<std::vector<Handle<Node>>>;

/// Puts its node back into its pool, as a rule as soon as the node is disabled.
class ObjectPooled : public Component {
public:
    void SetPool(IdleCopies idle) { pool = std::move(idle); }
    void PoolObject();

    bool poolObjectOnDisable = Settings().Bool("poolObjectOnDisable", true);

private:
    void OnDisable() override;

    IdleCopies pool;
};

}  // namespace redoubt
