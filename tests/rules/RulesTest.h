#pragma once

#include <vector>

#include "engine/time/Clock.h"
#include "support/EngineTest.h"
#include "support/Tuning.h"

namespace redoubt {

/// The rule controllers with the real tables, over a new player's store and a simulated clock.
class RulesTest : public EngineTest {
protected:
    /// Keeps the payloads of one event.
    struct Heard : Object {
        explicit Heard(EventID id) { EventDispatcher::AddEvent(id, this, &Heard::Note); }
        void Note(const EventPayload& payload) { payloads.push_back(payload.As<int>()); }

        std::vector<int> payloads;
    };

    RulesTest() {
        Clock::Simulate(DateTime(2027, 3, 1, 10));
        CreatePersistent<ConfigManager>("ConfigManager");
    }

    static ConfigManager& Cfg() { return GameActor::Cfg(); }

    /// Replaces the controllers with new ones, which know only what the store holds.
    static void Restart() {
        Cfg().node.Destroy();
        RunFor(0.1);
        CreatePersistent<ConfigManager>("ConfigManager");
    }
};

}  // namespace redoubt
