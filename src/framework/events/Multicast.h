#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/events/EventPayload.h"

namespace redoubt {

/// An object and one of its methods, which takes the payload or nothing.
class Listener {
public:
    template <class Owner>
    Listener(std::type_identity_t<Owner>* owner, void (Owner::*method)())
        : owner_(owner), plain_(static_cast<Plain>(method)) {}
    template <class Owner>
    Listener(std::type_identity_t<Owner>* owner, void (Owner::*method)(const EventPayload&))
        : owner_(owner), withPayload_(static_cast<WithPayload>(method)) {}

    bool IsAlive() const { return static_cast<bool>(owner_); }
    /// Does nothing once the object has been destroyed.
    void operator()(const EventPayload& payload) const;
    bool operator==(const Listener&) const = default;

private:
    using Plain = void (Object::*)();
    using WithPayload = void (Object::*)(const EventPayload&);

    Handle<Object> owner_;
    Plain plain_ = nullptr;
    WithPayload withPayload_ = nullptr;
};

/// Listeners that are called in the order in which they were added. What is added or removed during a call
/// counts from the next one.
class Multicast {
public:
    void Add(const Listener& listener);
    /// Removes the last equal listener, if there is one.
    void Remove(const Listener& listener);
    void Clear() { listeners_.reset(); }

    void Invoke(const EventPayload& payload = {}) const;

private:
    using List = std::vector<Listener>;

    List& ListToChange();

    std::shared_ptr<List> listeners_;  // Shared with the calls under way, and copied if it changes meanwhile.
};

}  // namespace redoubt
