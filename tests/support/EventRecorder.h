#pragma once

#include <vector>

#include "framework/events/EventDispatcher.h"

namespace redoubt {

/// Notes the number that comes with every post of one event.
class EventRecorder : public Object {
public:
    explicit EventRecorder(EventID id) { EventDispatcher::AddEvent(id, this, &EventRecorder::Note); }

    std::vector<int> payloads;

private:
    void Note(const EventPayload& payload) { payloads.push_back(payload.As<int>()); }
};

}  // namespace redoubt
