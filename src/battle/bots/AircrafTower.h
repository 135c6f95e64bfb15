#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "state/ids/TypeBot.h"

namespace redoubt {

/// Launches each bot that the player owns, also one that is bought during the battle.
class AircrafTower : public Component {
public:
    AircrafTower();

private:
    void OnStart() override;
    void ActiveBot();

    /// The layouts of the bots that are not flying yet.
    std::map<TypeBot, std::string> bots;
};

}  // namespace redoubt
