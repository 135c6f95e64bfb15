#pragma once

#include "engine/scene/Component.h"
#include "framework/actors/Instances.h"

namespace redoubt {

class Board_UIs;
class ConfigManager;
class GameManager;
class GamePlayManager;

/// The base of the game's components. It hands out the main managers; include the header of the one you use.
class GameActor : public Component {
public:
    static ConfigManager& Cfg() { return Instances<ConfigManager>::Required(); }
    static GameManager& Gm() { return Instances<GameManager>::Required(); }
    static Board_UIs& Gui() { return Instances<Board_UIs>::Required(); }
    /// Null outside a battle.
    static GamePlayManager* GPm() { return Instances<GamePlayManager>::Current(); }
};

}  // namespace redoubt
