/*
 * Keeps one listener list per `EventID` in app-wide state.
 */
#include "framework/events/EventDispatcher.h"

#include <array>

#include "engine/core/AppState.h"
#include "engine/scene/Scenes.h"

namespace redoubt {
namespace {

struct Bus {
    std::array<Multicast, kEventCount> listeners;
};

}  // namespace

void EventDispatcher::Init() {
    Scenes::Unloaded().Connect([](bool wasFirst) {
        if (!wasFirst) Clear();
    });
}

void EventDispatcher::Clear() {
    for (Multicast& listeners : AppState<Bus>().listeners) listeners.Clear();
}

Multicast& EventDispatcher::ListenersOf(EventID id) {
    // The id is the index, so `kEventCount` must follow the last member when one is added after
    // it.
    return AppState<Bus>().listeners[static_cast<int>(id)];
}

}  // namespace redoubt
