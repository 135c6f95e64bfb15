/*
 * Turns the table of bots into a catalog keyed by TypeBot. Each row's type picks the class that
 * reads its stats, and GetDataById later casts back to that class.
 */
#include "rules/bots/BotChallengeManager.h"
#include "engine/core/TableReaders.h"

namespace redoubt {
namespace {

std::unique_ptr<SO_Bot_Base> ReadBot(const Table& row, TypeBot type) {
    // Without a default, compilers can warn about a TypeBot that has no case here.
    switch (type) {
        case TypeBot::FireAircaft: return std::make_unique<SO_Bot_Damage>(row);
        case TypeBot::ThunderAircaft: return std::make_unique<SO_Bot_Shock>(row);
        case TypeBot::GoldenAircaft:
        case TypeBot::SupportAircaft: return std::make_unique<SO_Bot_Bonus>(row);
    }
    row.Fail("is of no known kind");
}

}  // namespace

REGISTER_TABLE(BotChallengeManager::kTable, BotChallengeManager);

BotChallengeManager::BotChallengeManager(const Table& table) {
    for (const Table& row : table.Items()) {
        const auto type = row["typeBot"].Enum<TypeBot>();
        bots.Add(row, type, ReadBot(row, type));
    }
    // Can only be checked once all rows are in.
    bots.RequireComplete(table);
}

}  // namespace redoubt
