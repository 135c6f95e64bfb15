#include "battle/bots/AircrafTower.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "framework/events/EventDispatcher.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr TypeBot botTypes[] = {TypeBot::FireAircaft, TypeBot::ThunderAircaft, TypeBot::GoldenAircaft,
                                TypeBot::SupportAircaft};

}  // namespace

REGISTER_COMPONENT(AircrafTower);

AircrafTower::AircrafTower() {
    for (const TypeBot type : botTypes) bots[type] = Settings().Text(EnumName(type));
}

void AircrafTower::OnStart() {
    ActiveBot();
    EventDispatcher::AddEvent(EventID::OnBotChallengeUnlock, this, &AircrafTower::ActiveBot);
}

// Bots stand beside the tower, not under it, so that they fly on when it falls.
void AircrafTower::ActiveBot() {
    for (const TypeBot type : botTypes) {
        if (!GameDatas::IsBotChallengeUnlock(type)) continue;
        if (const auto grounded = bots.extract(type)) Layout::Instantiate(grounded.mapped(), *node.Parent());
    }
}

}  // namespace redoubt
