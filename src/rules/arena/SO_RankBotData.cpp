/*
 * Keeps the ladder's opponents and invents their best waves from the player's place and wave.
 * Places come first, from the table's order or a shuffle, and AdjustBotWaves derives the waves
 * from them. The routines do the same work a frame later.
 */
#include "rules/arena/SO_RankBotData.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr int kWavesPerPlace = 8;
constexpr int kMostWavesAstray = 4;

}  // namespace

REGISTER_TABLE(SO_RankBotData::kTable, SO_RankBotData);

SO_RankBotData::SO_RankBotData() : SO_RankBotData(TableReaders::Records<SO_RankBotData>(kTable)) {
    // Fits the waves to a player in the last place with wave 1, as the table gives names only.
    AdjustBotWaves(GameDatas::kLadderPlaces, 1);
}

SO_RankBotData::SO_RankBotData(const Table& table) {
    for (const Table& name : table.Items())
        botList.push_back({name.Enum<NameUserType>(), static_cast<int>(botList.size()) + 1, 0});
    table.Require(botList.size() == GameDatas::kLadderPlaces, "needs an opponent for each place");
}

void SO_RankBotData::AdjustBotWaves(int playerPlace, int playerWave) {
    std::ranges::stable_sort(botList, {}, &BotData::indexRank);
    for (BotData& bot : botList) {
        // For a player in place 10 with wave 50, the opponent in place 8 has a base of 66 and
        // lands a little above it, while place 12 has 34 and lands a little below. Steps of 8
        // outweigh a stray of at most 4, so a better place keeps the better wave, except where low
        // ones meet at 0.
        const int base = playerWave + (playerPlace - bot.indexRank) * kWavesPerPlace;
        const int astray = Random::Range(1, kMostWavesAstray + 1);
        bot.wave = bot.indexRank < playerPlace ? base + astray : std::max(0, base - astray);
    }
}

void SO_RankBotData::ShuffleBotRanks() {
    // Renumbering in the shuffled order gives every place exactly once. The waves still belong to
    // the old places until they are adjusted.
    Random::Shuffle(botList);
    int place = 0;
    for (BotData& bot : botList) bot.indexRank = ++place;
}

Routine SO_RankBotData::SwapWaveBotRanks(int playerPlace, int playerWave) {
    co_await NextFrame();
    AdjustBotWaves(playerPlace, playerWave);
}

Routine SO_RankBotData::SwapBotRanks(int playerPlace, int playerWave) {
    co_await NextFrame();
    ShuffleBotRanks();
    AdjustBotWaves(playerPlace, playerWave);
}

}  // namespace redoubt
