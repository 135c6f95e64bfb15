/*
 * Calls run over a copy-on-write list: Invoke keeps a reference to the list it walks, so an Add or
 * Remove made by a listener sees a higher use count and changes a fresh copy instead.
 */
#include "framework/events/Multicast.h"

#include <algorithm>

namespace redoubt {

void Listener::operator()(const EventPayload& payload) const {
    Object* owner = owner_.Get();
    if (!owner) return;
    if (plain_) {
        (owner->*plain_)();
    } else {
        (owner->*withPayload_)(payload);
    }
}

void Multicast::Add(const Listener& listener) {
    List& list = ListToChange();
    // Listeners that died without leaving make room before the list grows.
    if (list.size() == list.capacity()) std::erase_if(list, [](const Listener& l) { return !l.IsAlive(); });
    list.push_back(listener);
}

void Multicast::Remove(const Listener& listener) {
    if (!listeners_) return;
    List& list = ListToChange();
    const auto last = std::find(list.rbegin(), list.rend(), listener);
    // A reverse iterator's base() lies one past its element, so it is advanced once first to erase
    // the match itself.
    if (last != list.rend()) list.erase(std::next(last).base());
}

void Multicast::Invoke(const EventPayload& payload) const {
    const std::shared_ptr<const List> listeners = listeners_;
    if (!listeners) return;
    for (const Listener& listener : *listeners) listener(payload);
}

Multicast::List& Multicast::ListToChange() {
    if (listeners_.use_count() != 1) listeners_ = std::make_shared<List>(listeners_ ? *listeners_ : List());
    return *listeners_;
}

}  // namespace redoubt
