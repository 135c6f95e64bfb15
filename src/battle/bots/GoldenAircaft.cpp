#include "battle/bots/BaseAircaft.h"
#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

/// The bot in whose circle kills pay more gold. It does nothing itself: `KillReward` knows the circle's tag.
class GoldenAircaft : public BaseAircaft {
private:
    Cycle SetUp() override {
        return {Record().GetCurrentDuration() + Stats::Lab(IdSubjectType::GOLDEN_AIRCRAFT_DURATION),
                Record().GetCurrentCoolDown() + Stats::Lab(IdSubjectType::GOLDEN_AIRCRAFT_COOLDOWN)};
    }
};

REGISTER_COMPONENT(GoldenAircaft);

}  // namespace redoubt
