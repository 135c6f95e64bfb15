/*
 * Checks that mistakes in the spawn tables are reported when the rows are checked, before a battle
 * needs them. The helper reads a real table, swaps one piece of its text, parses the result and
 * returns the error message, or a fixed text if there was none. The test first shows that the
 * tables pass as they are, then breaks them one mistake at a time.
 */
#include "battle/waves/SpawnTable.h"

#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/core/Failures.h"
#include "engine/core/Table.h"
#include "engine/core/Text.h"
#include "state/ids/TypeRank.h"
#include "state/ids/WorldType.h"

namespace redoubt {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// The error that the check at the start gives once a piece of the table's text has been replaced.
template <NamedEnum Rows>
std::string ErrorOf(std::string_view asset, std::string_view piece, std::string_view replacement) {
    // If the JSON has been edited and the piece is gone, nothing would be replaced. Saying so
    // makes the test fail with a clear reason.
    const std::string text = Assets::Read(asset);
    if (text.find(piece) == std::string::npos) return "the table has no " + std::string(piece);
    try {
        // An empty piece stands for the unchanged table, so the replacement is skipped.
        SpawnTable::CheckRows<Rows>(
            Table::Parse(piece.empty() ? text : ReplaceAll(text, piece, replacement), asset));
    } catch (const AssetError& error) {
        return error.what();
    }
    return "no error";
}

TEST(SpawnTableTest, EveryRowThatABattleCanAskForIsCheckedAsTheGameStarts) {
    EXPECT_EQ(ErrorOf<WorldType>("data/battle/worlds.json", "", ""), "no error");
    EXPECT_EQ(ErrorOf<TypeRank>("data/battle/arena.json", "", ""), "no error");

    const struct {
        std::string_view piece, replacement, names;
    } worldMistakes[] = {
        {R"("WORLD1": {"maxHp": 4, "goldWorldBase": 0.8, "boss": "BOSS0", "Fast": ["ENEMY1"], "Tank")",
         R"("WORLD1": {"maxHp": 4, "goldWorldBase": 0.8, "boss": "BOSS0", "Fast": ["ENEMY1"], "Tnak")",
         "Tnak"},
        {R"("WORLD13")", R"("WORLD31")", "WORLD13"},
        {R"("Ranged": ["ENEMY3", "ENEMY3")", R"("Ranged": ["ENEMY9", "ENEMY3")", "ENEMY9"},
        {R"("boss": "BOSS0")", R"("boss": "ENEMY9")", "boss names ENEMY9"},
    };
    // Each message must name both the asset and the culprit: a misspelt key, an unknown enemy, or,
    // for the renamed row, the WORLD13 that is now missing.
    for (const auto& [piece, replacement, names] : worldMistakes) {
        EXPECT_THAT(ErrorOf<WorldType>("data/battle/worlds.json", piece, replacement),
                    AllOf(HasSubstr("data/battle/worlds.json"), HasSubstr(names)));
    }
    // Here no row is lost. An extra one whose name is not a rank has to be refused as well.
    EXPECT_THAT(ErrorOf<TypeRank>("data/battle/arena.json", R"("rows": {)", R"("rows": {"Recruti": {},)"),
                AllOf(HasSubstr("data/battle/arena.json"), HasSubstr("Recruti")));
}

}  // namespace
}  // namespace redoubt
