#pragma once

#include <string_view>

#include "engine/core/Text.h"
#include "framework/actors/Singleton.h"

namespace redoubt {

/// Hands out the nodes directly under it by name, from anywhere in the scene.
class ObjectStorage : public Singleton<ObjectStorage> {
public:
    /// Of several with one name, the last. Null when there is none.
    Node* GetObject(std::string_view name) const;

private:
    void OnCreate() override;

    TextMap<Handle<Node>> dic;
};

}  // namespace redoubt
