/*
 * Checks what happens between launching the game and reaching a playable scene: which scene opens,
 * how scene switches queue and hide, how the save survives damage or a second copy, and how asset
 * tables are checked. The journeys run on the shared fixture, while the table tests build their
 * own driver so that they can point it at a folder of altered assets. Those tables are read and
 * checked during the start, so a mistake has to surface as an AssetError from Start and not later
 * in play.
 */
#include <filesystem>

#include "battle/enemies/EnemyRecords.h"
#include "battle/pool/PoolCtrl.h"
#include "battle/waves/SpawnTable.h"
#include "engine/core/Assets.h"
#include "engine/core/Failures.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/StorageError.h"
#include "engine/time/Time.h"
#include "framework/language/LanguageManager.h"
#include "framework/scenes/LoadSceneManager.h"
#include "framework/time/TimeGame.h"
#include "playtest/Commands.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"

namespace redoubt {
namespace {

using testing::HasSubstr;
using StartUp = GameTest;

TEST_F(StartUp, TheFirstLaunchIsABattleAndEveryLaunchCountsALogin) {
    WaitForScene("GamePlay");
    EXPECT_TRUE(GameDatas::IsFirstInGame());

    SkipTutorial();
    // The baseline is taken only after the tutorial is skipped and the game has restarted once, so
    // whatever the first launch counted is already in it. The two restarts that follow must then
    // add exactly 2.
    Restart();
    const auto logins = [] {
        return GameDatas::GetProgressMissionChallenge(MissionChallengeType::LoginDays);
    };
    const int first = logins();
    Restart();
    Restart();
    EXPECT_EQ(logins(), first + 2);
}

TEST_F(StartUp, ALaterLaunchOpensTheMenuWhoseListenersOutliveTheLoadingScene) {
    StartAtHome();
    GameDatas::Gold.Set(12345);
    // 12345 is shown shortened to 12.3K. The same text after the restart shows that the label is
    // filled from the saved value at launch, with no change of gold to trigger it.
    EXPECT_EQ(TextOf("TopUI_Currency/GoldUI"), "12.3K");
    EXPECT_EQ(Time::TargetFrameRate(), 200);

    Restart();
    EXPECT_EQ(TextOf("TopUI_Currency/GoldUI"), "12.3K");
}

TEST_F(StartUp, ASceneSwitchHidesBehindTheCoverAndWaitsOutAPause) {
    StartAtHome();
    // The handle tests false once its node is destroyed, so it tells whether the old menu is still
    // alive, even though the scene being loaded has the same name and the same buttons.
    const Handle<Node> menu = Scenes::Roots().front();
    LoadSceneManager::LoadScene(TypeScene::GameMenu);
    // Half a second into the switch the settings button is already out of reach, although the old
    // menu hasn't been replaced yet.
    game.Wait(0.5);
    EXPECT_FALSE(CanTap("BtnSetting"));

    // Two seconds would be ample for the switch to finish. While paused it must not go on: the old
    // root stays alive and its button can be tapped.
    TimeGame::SetPause(true);
    game.Wait(2);
    EXPECT_TRUE(menu);
    EXPECT_TRUE(CanTap("BtnSetting"));

    TimeGame::SetPause(false);
    // Shortly after the pause ends the old menu is gone while the cover is still drawn, so the
    // player doesn't see the exchange. A second later the new menu takes taps.
    game.Wait(0.35);
    EXPECT_FALSE(menu);
    EXPECT_TRUE(Shows("TransitionPlayer/cover"));
    game.Wait(1);
    EXPECT_TRUE(CanTap("BtnSetting"));
}

TEST_F(StartUp, TwoSwitchesAskedForTogetherBothHappenInOrder) {
    StartAtHome();
    LoadSceneManager::LoadScene(TypeScene::Arena);
    // The second request comes 0.3 seconds after the first, while that switch is still under way.
    // At 0.9 seconds Arena must be the active scene, so the later request neither replaced the
    // earlier one nor was dropped.
    game.Wait(0.3);
    LoadSceneManager::LoadScene(TypeScene::GameMenu);
    game.Wait(0.6);
    EXPECT_EQ(Scenes::ActiveName(), "Arena");
    WaitForScene("GameMenu");
}

TEST_F(StartUp, ThePlayerIsToldOfADamagedSave) {
    StartAtHome();
    GameDatas::Gem.Set(7);
    Restart();

    // The callback overwrites the database as part of the restart. As the gems still read 7
    // afterwards, they must have been recovered from somewhere other than the overwritten text.
    game.Restart([this] { folder.Write("preferences.db", "not a database"); });
    WaitForScene("GameMenu");

    EXPECT_THAT(TextOf("SaveNotice"), HasSubstr("damaged"));
    EXPECT_EQ(GameDatas::Gem(), 7);
}

TEST_F(StartUp, ACopyThatFindsTheSaveInUseReadsTheLanguageThatItIsPlayedIn) {
    StartAtHome();
    // The running game holds its save folder, so opening it a second time throws. ChosenIn takes
    // just the path and must work all the same, which lets a second copy speak the player's
    // language.
    EXPECT_THROW(DataFolder{folder.Path()}, FolderInUse);
    EXPECT_EQ(LanguageManager::ChosenIn(folder.Path()), "English");
    LanguageManager::SetLanguage("Vietnamese");
    // ChosenIn reads from the folder and not from the running game, so the new choice needs a
    // moment to get there.
    game.Wait(0.1);
    EXPECT_EQ(LanguageManager::ChosenIn(folder.Path()), "Vietnamese");

    // A folder without a save falls back to English.
    const TempFolder empty;
    EXPECT_EQ(LanguageManager::ChosenIn(empty.Path()), "English");
}

TEST_F(StartUp, ScriptsReadAndWriteTheSaveAndHearOfTheirMistakes) {
    // The commands run in this order against one game, and the reads depend on the writes before
    // them. Reading an unknown key is no error and gives null, while a missing button or a word in
    // place of a number gives ok as false with the reason.
    const std::pair<const char*, const char*> script[] = {
        {"set IsUnlockAvatar Some 2.5", R"({"ok":true,"failures":[]})"},
        {"get IsUnlockAvatar Some", R"({"ok":true,"value":2.5,"failures":[]})"},
        {R"(set Key_user_name "a b")", R"({"ok":true,"failures":[]})"},
        {"get Key_user_name", R"({"ok":true,"value":"a b","failures":[]})"},
        {"get nothing", R"({"ok":true,"value":null,"failures":[]})"},
        {"tap Nothing", R"({"ok":false,"error":"no such button: Nothing","failures":[]})"},
        {"wait soon", R"({"ok":false,"error":"a number was expected","failures":[]})"},
    };
    for (const auto& [command, reply] : script) EXPECT_EQ(RunCommand(game, command), reply);
}

/// A piece of one table's text and what an author mistyped in its place; the word that the error must name.
struct TableMistake {
    // Path inside the assets folder. The error message must begin with it.
    const char* file;
    // Text to replace, matched literally, spaces included. It is left empty for a file that
    // doesn't exist.
    const char* piece;
    const char* mistake;
    // Part of the message to look for, either the mistyped word or the path to the value inside
    // the table, such as /gold_small/price.
    const char* word;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of TableMistake.
void PrintTo(const TableMistake& mistake, std::ostream* out) {
    *out << mistake.file << ": " << mistake.mistake;
}

/// A folder of assets whose tables can be changed; the other folders are those that the game ships with.
void CopyTables(const TempFolder& assets) {
    for (const auto& folder : std::filesystem::directory_iterator(Assets::ProgramFolder() + "assets")) {
        const std::string name = folder.path().filename().string();
        // The tables are real copies because the tests write to them. The rest are links, which
        // saves copying, but a write through a link would change the shipped file, so a test that
        // alters another folder must first have it copied here.
        if (name == "data" || name == "animations") {
            std::filesystem::copy(folder.path(), assets.Path(name), std::filesystem::copy_options::recursive);
        } else {
            std::filesystem::create_directory_symlink(folder.path(), assets.Path(name));
        }
    }
}

class TableMistakes : public testing::TestWithParam<TableMistake> {};

TEST_P(TableMistakes, StopTheStartNamingTheFileAndTheWord) {
    const TableMistake& mistake = GetParam();
    TempFolder save, assets;
    CopyTables(assets);
    // A file that isn't there reads as empty, and then the mistake becomes its whole content. That
    // is how the misnamed wolrds.json comes to exist holding {}.
    const std::string table = assets.Has(mistake.file) ? assets.Read(mistake.file) : "";
    const std::string mistyped =
        table.empty() ? mistake.mistake : ReplaceAll(table, mistake.piece, mistake.mistake);
    // If a shipped table is edited so that the piece no longer occurs, the replacement changes
    // nothing. Stopping here names the outdated piece instead of reporting that a correct table
    // failed to throw.
    ASSERT_TRUE(mistyped != table) << "the table has no " << mistake.piece;
    assets.Write(mistake.file, mistyped);

    // The driver is built outside the lambda, so the error has to come from Start itself.
    GameDriver game{{save.Path(), assets.Path(), 1, DateTime::ParseIso("2027-03-01T10:00:00")}, {540, 960}};
    EXPECT_THAT([&] { game.Start(); }, testing::ThrowsMessage<AssetError>(testing::AllOf(
                                           testing::StartsWith(mistake.file), HasSubstr(mistake.word))));
}

// For the first entry, the key Tank becomes Tnak in worlds.json, and the start must fail with a
// message that begins with data/battle/worlds.json and contains Tnak. Each entry makes one mistake
// in a fresh copy, so no other mistake can be reported in its place.
INSTANTIATE_TEST_SUITE_P(
    AnyTable, TableMistakes,
    testing::Values(
        TableMistake{"data/battle/worlds.json", R"("Tank": ["ENEMY2"],)", R"("Tnak": ["ENEMY2"],)", "Tnak"},
        TableMistake{"data/battle/worlds.json", R"("WORLD13")", R"("WORLD31")", "WORLD31"},
        TableMistake{"data/battle/worlds.json", R"("Normal": ["ENEMY0"])", R"("Normal": ["ENEMY9"])",
                     "ENEMY9"},
        TableMistake{"data/battle/arena.json", R"("boss": "BOSS_ARENA_0")", R"("boss": "BOSS4")", "BOSS4"},
        TableMistake{"data/battle/enemies.json", R"(["ENEMY_PHOTON_0"])", R"(["ENEMY_PHOTON_0", "ENEMY9"])",
                     "ENEMY9"},
        TableMistake{"data/shop.json", R"("price": 50)", R"("prise": 50)", "prise"},
        TableMistake{"data/arena/prizes.json", R"("Major")", R"("Mayor")", "Mayor"},
        TableMistake{"data/battle/wolrds.json", "", "{}", "is read by nothing"},
        TableMistake{"animations/common.json", R"("seconds": 14, "loop")", R"("seconds": 14, "lopo")",
                     "lopo"},
        // A key written twice, which would otherwise be taken with the last one winning.
        TableMistake{"data/shop.json", R"("amount": 2000)", R"("amount": 2000, "amount": 9999999)",
                     "/gold_small/amount is written twice"},
        TableMistake{"data/arena/prizes.json", R"(  "Private":)", R"(  "Recruit": {}, "Private":)",
                     "/Recruit is written twice"},
        TableMistake{"animations/card.json", R"("seconds": 0.22,)", R"("seconds": 0.22, "seconds": 9,)",
                     "/Pick/seconds is written twice"},
        // A number that play can't use.
        TableMistake{"data/arena/prizes.json", R"({"gem": [100,)", R"({"gem": [-100,)", "/Recruit/gem/0"},
        TableMistake{"data/shop.json", R"("price": 50)", R"("price": 0)", "/gold_small/price"},
        TableMistake{"data/shop.json", R"("price": 50)", R"("price": -50)", "/gold_small/price"},
        TableMistake{"data/shop.json", R"("amount": 2000)", R"("amount": 0)", "/gold_small/amount"},
        TableMistake{"data/event_shop.json", R"("priceEpic": 700)", R"("priceEpic": 0)", "priceEpic"},
        TableMistake{"data/battle/worlds.json", R"("Boss": {"gold": 20)", R"("Boss": {"gold": -20)",
                     "/everywhere/drops/Boss/gold"},
        // A row that names nothing that play asks for.
        TableMistake{"data/battle/maps.json", R"("WORLD2")", R"("WORDL2")", "WORDL2"},
        TableMistake{"data/battle/bullets.json", R"("tower")", R"("towr")", "towr"},
        TableMistake{"data/shop.json", R"("gold_large")", R"("gold_lrage")", "gold_lrage"},
        // A picture that isn't there.
        TableMistake{"data/beginner_tasks.json", R"("icons/wave")", R"("icons/wavee")", "icons/wavee"},
        TableMistake{"data/battle/maps.json", R"("worlds/backdrop_2")", R"("worlds/backdrop_22")",
                     "worlds/backdrop_22"}));

TEST(ShippedTables, AreReadOnceAtTheStartAndWhatWasCheckedIsWhatPlays) {
    constexpr std::string_view kWorlds = "data/battle/worlds.json";
    TempFolder save, assets;
    CopyTables(assets);
    GameDriver game{{save.Path(), assets.Path(), 1, DateTime::ParseIso("2027-03-01T10:00:00")}, {540, 960}};
    game.Start();
    // Kept by reference so that its address can be compared once the files have been spoiled.
    const SpawnTable& world = SpawnTable::Of(kWorlds, WorldType::WORLD2);

    // Were any of these read again, the next battle would stop on them.
    for (const std::string_view table : {kWorlds, EnemyRecords::kTable, PoolCtrl::kTable})
        assets.Write(std::string(table), "{");
    // An equal address means that the very same table object is handed out again. The file now
    // holds a lone brace, which is not valid JSON, so nothing could have been loaded from it.
    EXPECT_EQ(&SpawnTable::Of(kWorlds, WorldType::WORLD2), &world);
    EXPECT_THAT(EnemyRecords::Templates(), testing::Contains(world.boss));
}

TEST(ShippedTables, HaveNoMistake) {
    TempFolder save;
    GameDriver game{{save.Path(), "", 1, DateTime::ParseIso("2027-03-01T10:00:00")}, {540, 960}};
    // Start throws on a faulty table, as the cases above show, so a quiet start means that the
    // tables passed the same checks.
    EXPECT_NO_THROW(game.Start());
}

}  // namespace
}  // namespace redoubt
