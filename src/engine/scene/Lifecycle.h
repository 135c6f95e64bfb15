#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace redoubt {

class Component;
class Node;

/// Calls the components' hooks: as their nodes come and go, and once a step.
class Lifecycle {
public:
    /// Brings a subtree into line with its active flags. All of it is created before any of it is enabled.
    void Refresh(Node& node);
    /// Creates and enables a component that was added to an active node.
    void Wake(Component& component);
    void DeleteLater(Node& node);

    void Start();
    void Update();
    void LateUpdate();
    void DeleteDestroyed();
    /// Runs the destruction hooks of a subtree that is about to be deleted.
    void Retire(Node& node);
    void AnnounceQuit(Node& root);

    /// Changes whenever a node is shown, hidden or moved in the tree.
    std::uint64_t TreeVersion() const { return treeVersion_; }

private:
    void Collect(Node& node);
    void Create(Component& component);
    void Switch(Component& component);
    void CallCreated(Node& root, void (Component::*hook)());

    std::vector<Component*> changing_;  // A stack: hooks may change other nodes in turn.
    std::vector<Handle<Component>> starting_;
    std::vector<Handle<Component>> updating_;
    std::vector<Handle<Node>> destroyed_;
    std::uint64_t treeVersion_ = 0;
};

}  // namespace redoubt
