/*
 * Keeps components in step with their nodes' activity and runs the hooks that follow from it.
 * Refresh and Wake list newly enabled components for Start, Update and LateUpdate, while destroyed
 * nodes queue for DeleteDestroyed. Hooks may call back into this class, so the loops go by index
 * and a state flag is set before its hook runs.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Failures.h"
#include "engine/scene/Component.h"

namespace redoubt {

void Lifecycle::Refresh(Node& node) {
    ++treeVersion_;
    // A nested Refresh works above `last` and shrinks the vector back to it, so this range stays
    // intact even if the storage moves.
    const std::size_t first = changing_.size();
    Collect(node);
    const std::size_t last = changing_.size();

    for (std::size_t i = first; i < last; ++i) Create(*changing_[i]);
    for (std::size_t i = first; i < last; ++i) Switch(*changing_[i]);
    changing_.resize(first);
}

void Lifecycle::Wake(Component& component) {
    ++treeVersion_;
    Create(component);
    Switch(component);
}

void Lifecycle::DeleteLater(Node& node) {
    destroyed_.emplace_back(node);
}

void Lifecycle::Start() {
    // The size is read anew each time, so a component enabled by an OnStart is started in this
    // same pass.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].Get();
        // One that is disabled by now leaves the list with started_ still false, and Switch lists
        // it again when it is next enabled. If it was listed twice, the exchange skips the second
        // entry.
        if (!component || !component->enabled_ || std::exchange(component->started_, true)) continue;
        Guarded([component] { component->OnStart(); });
    }
    starting_.clear();
}

void Lifecycle::Update() {
    std::erase_if(updating_, [](const Handle<Component>& handle) {
        Component* component = handle.Get();
        if (!component) return true;
        component->listed_ = component->enabled_ && (component->updates_ || component->lateUpdates_);
        return !component->listed_;
    });
    // Components that a hook adds lie beyond `count` and wait. LateUpdate does reach them, but
    // passes over those that Start has not yet seen.
    for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
        Component& component = *updating_[i];
        if (!component.updates_ || !component.enabled_ || !component.started_) continue;
        Guarded([&component] { component.OnUpdate(); });
    }
}

void Lifecycle::LateUpdate() {
    for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
        Component& component = *updating_[i];
        if (!component.lateUpdates_ || !component.enabled_ || !component.started_) continue;
        Guarded([&component] { component.OnLateUpdate(); });
    }
}

void Lifecycle::DeleteDestroyed() {
    for (std::size_t i = 0; i < destroyed_.size(); ++i) {
        Node* node = destroyed_[i].Get();
        // The node may already have gone with an ancestor that was deleted earlier in this loop.
        if (!node) continue;
        Retire(*node);
        // The returned pointer is dropped here, which deletes the subtree; its hooks had to run
        // before that.
        node->Detach();
    }
    destroyed_.clear();
}

void Lifecycle::Retire(Node& node) {
    CallCreated(node, &Component::OnDestroy);
}

void Lifecycle::AnnounceQuit(Node& root) {
    CallCreated(root, &Component::OnApplicationQuit);
}

void Lifecycle::Collect(Node& node) {
    const bool active = node.active_ && (!node.parent_ || node.parent_->activeInTree_);
    // Nodes below depend on this one only through activeInTree_, so if that stays the same the
    // walk can end here. It is set before the children are visited because they read it.
    if (std::exchange(node.activeInTree_, active) == active) return;

    for (const auto& component : node.components_) {
        if (!active) component->StopRoutines();
        changing_.push_back(component.get());
    }
    for (const auto& child : node.children_) Collect(*child);
}

void Lifecycle::Create(Component& component) {
    // The order matters: an inactive component must not be marked as created, or OnCreate would
    // never run.
    if (!component.node.activeInTree_ || std::exchange(component.created_, true)) return;
    Guarded([&component] { component.OnCreate(); });
}

void Lifecycle::Switch(Component& component) {
    const bool enable = component.node.activeInTree_;
    if (std::exchange(component.enabled_, enable) == enable) return;
    if (!enable) return Guarded([&component] { component.OnDisable(); });

    if (!component.started_) starting_.emplace_back(component);
    // A component disabled and enabled again before the next Update is still in the list; listed_
    // keeps it from being called twice a step.
    if ((component.updates_ || component.lateUpdates_) && !std::exchange(component.listed_, true)) {
        updating_.emplace_back(component);
    }
    Guarded([&component] { component.OnEnable(); });
}

void Lifecycle::CallCreated(Node& root, void (Component::*hook)()) {
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        Component& component = *root.components_[i];
        if (component.created_) Guarded([&] { (component.*hook)(); });
    }
    for (std::size_t i = 0; i < root.children_.size(); ++i) CallCreated(*root.children_[i], hook);
}

}  // namespace redoubt
