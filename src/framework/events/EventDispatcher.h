#pragma once

#include "framework/events/EventID.h"
#include "framework/events/Multicast.h"

namespace redoubt {

/// The game's event bus. A post calls its listeners at once, in order; an exception reaches the poster.
///     EventDispatcher::AddEvent(EventID::OnGoldChanged, this, &GoldUI::Refresh);
/// A handler takes nothing or a `const EventPayload&`. One whose object is destroyed is never called.
class EventDispatcher {
public:
    template <class Owner, class Handler>
    static void AddEvent(EventID id, Owner* owner, Handler handler) {
        ListenersOf(id).Add({owner, handler});
    }

    template <class Owner, class Handler>
    static void RemoveEvent(EventID id, Owner* owner, Handler handler) {
        ListenersOf(id).Remove({owner, handler});
    }

    static void PostEvent(EventID id, const EventPayload& payload = {}) { ListenersOf(id).Invoke(payload); }

    /// Start hook. From then on, the unloading of any scene but the first drops every listener, those of
    /// persistent objects too.
    static void Init();
    static void Clear();

private:
    static Multicast& ListenersOf(EventID id);
};

}  // namespace redoubt
