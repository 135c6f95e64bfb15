#pragma once

#include <string_view>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/scene/Routine.h"
#include "rules/arena/NameUserType.h"

namespace redoubt {

class Table;

/// An opponent on the arena's ladder.
struct BotData {
    NameUserType nameType;
    /// Its place, from 1 at the top.
    int indexRank;
    /// Its best wave.
    int wave;
};

/// The ladder's opponents, whose records are made up around the player's. Each run starts from the authored
/// list.
class SO_RankBotData {
public:
    static SO_RankBotData& Shared() { return AppState<SO_RankBotData>(); }
    static constexpr std::string_view kTable = "data/arena/ladder.json";

    SO_RankBotData();
    explicit SO_RankBotData(const Table& table);

    /// Sorts the list by place, and gives each opponent a best wave that suits its distance from the player.
    void AdjustBotWaves(int playerPlace, int playerWave);
    void ShuffleBotRanks();

    /// A frame later, adjusts the waves.
    Routine SwapWaveBotRanks(int playerPlace, int playerWave);
    /// A frame later, shuffles the places and adjusts the waves.
    Routine SwapBotRanks(int playerPlace, int playerWave);

    std::vector<BotData> botList;
};

}  // namespace redoubt
