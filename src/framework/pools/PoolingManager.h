#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace redoubt {

/// A general pool of copies for each layout. Deactivating a copy gives it back.
class PoolingManager {
public:
    /// Start hook. From then on the pools are forgotten whenever a scene unloads.
    static void Init();

    static Node& GetObject(const std::string& layout);
    static Node& GetObjectPooled(const std::string& layout, Vec2 position = {0, 0}, float rotation = 0,
                                 float scale = 1);
    static Node& GetObjectPooled(const std::string& layout, Node& parent);
};

}  // namespace redoubt
