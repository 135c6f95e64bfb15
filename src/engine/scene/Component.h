#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/layout/Attributes.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineScheduler.h"

namespace redoubt {

/// One piece of a node's behaviour.
///
/// A component is constructed after its node's children and the siblings written before it, so its member
/// initialisers can `Find` what it works with and read its `Settings`. Everything else waits for the hooks.
class Component : public Object {
public:
    Component();
    ~Component() override;

    /// Between `OnEnable` and `OnDisable`.
    bool IsEnabled() const { return enabled_; }

    /// The `T` of the nearest node of that name below this one. A `T` of `Node` gives the node itself.
    template <class T = Node>
    T& Find(std::string_view name) const {
        return node.Require(name).As<T>();
    }
    /// The `T` beside this component.
    template <class T>
    T& Sibling() const {
        return node.As<T>();
    }
    /// Every `T` below this one, in order, from the nodes of that name.
    template <class T = Node>
    std::vector<T*> FindAll(std::string_view name) const {
        std::vector<T*> all;
        for (Node* found : node.FindAll(name)) all.push_back(&found->As<T>());
        return all;
    }

    /// Runs a routine up to its first wait. It ends when the node is deactivated; on an inactive node it
    /// never starts.
    RoutineHandle Run(Routine routine);
    void StopRoutines() {
        if (routines_) RoutineScheduler::Disown(*this);
    }

    Node& node;

protected:
    /// What the layout says of this component. Only for use during construction.
    static const Attributes& Settings();

    /// Once, the first time the node is active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnUpdate`.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// At the end of the step in which the node was destroyed, if `OnCreate` has run.
    virtual void OnDestroy() {}
    /// When the app is about to end, before anything is disabled or destroyed.
    virtual void OnApplicationQuit() {}
    // A component that overrides neither is called once and then dropped from the step's lists; an override
    // may call these to be dropped too.
    virtual void OnUpdate() { updates_ = false; }
    virtual void OnLateUpdate() { lateUpdates_ = false; }

private:
    friend class Lifecycle;
    friend class RoutineScheduler;

    /// The routines that it runs, newest first: the scheduler reads them off here rather than asking every
    /// routine in every step whether its owner still wants it.
    RoutineScheduler::Entry* routines_ = nullptr;
    bool created_ = false, enabled_ = false, started_ = false;
    bool updates_ = true, lateUpdates_ = true, listed_ = false;
};

}  // namespace redoubt
