/*
 * Checks that the saved lists of claims, arena results, relics and modules come back after a
 * restart, and what becomes of them when their stored form is damaged. Restart commits, replaces
 * the whole app scope and opens the same folder again, so whatever a test reads afterwards came
 * from disk. Claims lie in a JSON file of their own, while modules are Base64 text inside a
 * preference, and the two recover differently. Damage found at start puts the whole save back,
 * while damage during a run leaves the loaded list in use.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Base64.h"
#include "engine/storage/Storage.h"
#include "state/GameDatas.h"
#include "state/TechSystemStorage.h"
#include "support/TempFolder.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kMilestoneFile = "AllItemMileStoneUnlock.json";
const ItemData kClaim{40, TypeMileStoneCateGory::PREMIUM, WorldType::WORLD2};
// The values are picked to be hard to store: 1.1 has no exact binary form, and the text isn't
// ASCII. Both must come back equal.
const RelicData kRelic{TypeRelic::VoidFang, TypeRarityRelic::Epic, 1.1f, "relics/VoidFang", "cổ vật"};
const ItemTechSystemData kModule{
    TypeRarityTech::Rare, TypeTech::MidasTouch, TypeClassTechSystem::Engine, 4, true, 9};

class SavedListsTest : public testing::Test {
protected:
    SavedListsTest() { Storage::Open(folder.Path()); }

    // Commits first, because emplace destroys the old scope, and what it held in memory, before
    // building the new one. The new scope starts without a folder and has to open it again.
    void Restart() {
        Storage::Commit();
        scope.emplace();
        Storage::Open(folder.Path());
    }

    TempFolder folder;
    // Declared after the folder and so destroyed before it, which means the folder still exists
    // while the scope shuts down. The optional is there so that Restart can swap the scope within
    // a test.
    std::optional<AppScope> scope{std::in_place};
};

TEST_F(SavedListsTest, EveryListSurvivesARestart) {
    const ItemHistoryArenaData result{TypeRank::Major, 12, "2027-03-01T10:00:00.0000000+07:00", 3};
    EXPECT_FALSE(GameDatas::LoadAllItems());
    // Saving one claim appends it, so this default item is the first of the two read back below.
    // The relic list save replaces the list instead, and kRelic is all that remains.
    GameDatas::SaveAllItems({});
    GameDatas::SaveAllItems(kClaim);
    GameDatas::SaveAllHistoryArena(result);
    GameDatas::SaveAllRelicItems({});
    GameDatas::SaveAllListRelicItems({kRelic});
    TechSystemStorage::AddItem(kModule);

    Restart();
    EXPECT_THAT(GameDatas::LoadAllItems().value().items, ElementsAre(ItemData(), kClaim));
    EXPECT_THAT(GameDatas::LoadAllHistoryArenas().value().items, ElementsAre(result));
    EXPECT_THAT(GameDatas::LoadAllRelicItems().value().items, ElementsAre(kRelic));
    EXPECT_THAT(TechSystemStorage::LoadData().items, ElementsAre(kModule));
    // Fixes the stored names, their order and the enum numbers: Rare is 3, MidasTouch is 11 and
    // Engine is 2. Renumbering an enum would change the meaning of modules already saved.
    EXPECT_EQ(Base64::Decode(Preferences::GetString("SavedAllTechSystem")),
              R"({"items":[{"typeRarityTech":3,"typeTech":11,"typeClassTechSystem":2,"level":4,)"
              R"("isUniqueEffect":true,"uniqueTech":9}]})");
}

TEST_F(SavedListsTest, AListFileThatItsReaderCantTakeWholePutsTheSaveBackAtTheStart) {
    GameDatas::SaveAllItems(kClaim);
    GameDatas::SaveAllListRelicItems({kRelic});
    Preferences::SetInt("gold", 1);
    Restart();  // Keeps a copy of all that.
    // Valid JSON of the wrong shape, a world out of range, an entry lacking its world, a text cut
    // off midway and, as nullopt, a file that is gone. One bad entry is enough to reject the whole
    // file.
    const std::optional<std::string> damages[] = {
        "[]",
        R"({"a":1})",
        R"({"items": 3})",
        R"({"items": [{"IndexWave": 1, "Category": 0, "World": 13}]})",
        R"({"items": [{"IndexWave": 1, "Category": 0}]})",
        "{\"items\": [{\"Ind",
        std::nullopt};
    for (const std::string& file : {kMilestoneFile, std::string("AllItemChallenge.json")}) {
        for (const std::optional<std::string>& damaged : damages) {
            SCOPED_TRACE(file + ": " + damaged.value_or("missing"));
            // Restart commits this 2 along with the damage. Reading 1 afterwards shows that the
            // entire save went back to the copy, so gold and lists still belong to the same
            // moment.
            Preferences::SetInt("gold", 2);
            if (damaged) {
                folder.Write(file, *damaged);
            } else {
                std::filesystem::remove(folder.Path(file));
            }
            Restart();
            EXPECT_THAT(Storage::TakeNotices(), ElementsAre(StorageNotice::SaveRestored));
            EXPECT_EQ(Preferences::GetInt("gold"), 1);
            EXPECT_THAT(GameDatas::LoadAllItems().value().items, ElementsAre(kClaim));
            EXPECT_THAT(GameDatas::LoadAllRelicItems().value().items, ElementsAre(kRelic));
        }
    }
}

TEST_F(SavedListsTest, AListFileDamagedWhileTheGameRunsKeepsWhatWasLoaded) {
    const ItemData later{50, TypeMileStoneCateGory::STANDARD, WorldType::WORLD2};
    GameDatas::SaveAllItems(kClaim);
    Restart();
    for (const char* damaged : {"", "[]", "{\"items\": [{\"Ind"}) {
        folder.Write(kMilestoneFile, damaged);
        // The list is already in memory, so the damage on disk doesn't reach the reader.
        EXPECT_THAT(GameDatas::LoadAllItems().value().items, ElementsAre(kClaim)) << damaged;
    }
    // Adding a claim writes the whole list out again and so replaces the damaged file. The next
    // start finds nothing to restore and gives no notice.
    GameDatas::SaveAllItems(later);
    Restart();
    EXPECT_THAT(Storage::TakeNotices(), IsEmpty());
    EXPECT_THAT(GameDatas::LoadAllItems().value().items, ElementsAre(kClaim, later));
}

TEST_F(SavedListsTest, ADamagedModuleListReadsAsEmptyAndIsKeptAside) {
    Preferences::SetString("SavedAllTechSystem", "not Base64");
    // The unreadable text counts as an empty list, so the new module becomes its first entry. The
    // old text goes to a numbered file before it is overwritten.
    TechSystemStorage::AddItem(kModule);
    Restart();
    EXPECT_THAT(TechSystemStorage::LoadData().items, ElementsAre(kModule));
    EXPECT_EQ(folder.Read("SavedAllTechSystem.damaged-1"), "not Base64");
}

TEST_F(SavedListsTest, ClearingThePreferencesTakesTheClaimsWithThem) {
    // Called before there is anything to lose, and again after a restart, this leaves the claims
    // alone. Once the preferences have been cleared, the same call removes the claims file but
    // keeps the relics.
    GameDatas::CheckAndDeleteJsonData();
    GameDatas::SaveAllItems(kClaim);
    GameDatas::SaveAllListRelicItems({});
    Restart();
    GameDatas::CheckAndDeleteJsonData();
    EXPECT_TRUE(GameDatas::LoadAllItems());

    SavePrefs::DeleteAll();
    Restart();
    GameDatas::CheckAndDeleteJsonData();
    // Commits the deletion, so that the folder can be checked for it.
    Restart();
    EXPECT_FALSE(folder.Has(kMilestoneFile));
    EXPECT_TRUE(GameDatas::LoadAllRelicItems());
}

TEST_F(SavedListsTest, ModulesChangeByClassAndKind) {
    constexpr auto kClass = TypeClassTechSystem::Engine;
    TechSystemStorage::AddItem(kModule);
    // Two equal modules show how far each change reaches.
    TechSystemStorage::AddItem(kModule);
    EXPECT_FALSE(TechSystemStorage::UpdateLevel(kClass, TypeTech::PhoenixWard, 2));
    EXPECT_TRUE(TechSystemStorage::UpgrdadeRarityTech(kClass, kModule.typeTech, TypeRarityTech::Artifact));

    Restart();
    // Raising the rarity touches the first match alone and takes its level from 4 back to 1. The
    // second module is unchanged.
    EXPECT_THAT(TechSystemStorage::LoadData().items,
                ElementsAre(testing::Field(&ItemTechSystemData::level, 1), kModule));
    // Matches by class and kind, whatever the name says: the two modules now differ in rarity, and
    // both are deleted.
    EXPECT_EQ(TechSystemStorage::DeleteByClassAndRarity(kClass, kModule.typeTech), 2);
}

}  // namespace
}  // namespace redoubt
