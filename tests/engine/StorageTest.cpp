#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <optional>

#include "engine/core/AppState.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StorageError.h"
#include "support/TempFolder.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// While it lives, no file can be written to.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit nothing{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_;
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class StorageTest : public testing::Test {
protected:
    void Restart() {
        scope.emplace();
        Storage::Open(folder.Path());
    }

    /// Leaves gold 1 in the last good copy and gold 2 in the database, with the game closed.
    void PlayTwice() {
        for (const int gold : {1, 2}) {
            Restart();
            Preferences::SetInt("gold", gold);
            DataFiles::Write("claims.json", std::to_string(gold));
            if (gold == 2) DataFiles::Write("later.json", "");
            Storage::Commit();
        }
        scope.reset();
    }

    TempFolder folder;
    std::optional<AppScope> scope;
};

TEST_F(StorageTest, KeepsTypesAndDeletionsAcrossARestart) {
    Restart();
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 3);
    Preferences::SetString("text", "12");
    Preferences::SetString("empty", "");
    Preferences::SetInt("gone", 1);
    Storage::Commit();
    Preferences::DeleteKey("gone");
    Storage::Commit();

    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 3);
    EXPECT_EQ(Preferences::GetString("text"), "12");
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
    EXPECT_EQ(Preferences::GetString("empty", "absent"), "");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_THAT(Storage::TakeNotices(), IsEmpty());
}

TEST_F(StorageTest, AKeptKeyFollowsItsEntryThroughWritesAndRestarts) {
    const PreferenceKey gold("gold");
    Restart();
    EXPECT_EQ(Preferences::GetInt(gold, -1), -1);
    Preferences::SetInt(gold, 3);
    EXPECT_EQ(Preferences::GetInt(gold), 3);
    Preferences::DeleteKey(gold);
    EXPECT_FALSE(Preferences::HasKey(gold));
    Preferences::SetInt(gold, 4);
    Storage::Commit();

    // The next run asks before its save is loaded, and its store is another.
    scope.emplace();
    EXPECT_EQ(Preferences::GetInt(gold, -1), -1);
    Storage::Open(folder.Path());
    EXPECT_EQ(Preferences::GetInt(gold), 4);
    EXPECT_EQ(Preferences::GetInt("gold"), 4);
}

TEST_F(StorageTest, AKilledGameKeepsWhatItCommittedAndNothingElse) {
    const pid_t game = fork();
    if (game == 0) {
        Restart();
        Preferences::SetInt("gold", 1);
        Storage::Commit();
        Preferences::SetInt("gold", 2);
        DataFiles::Write("claims", "claimed");
        raise(SIGKILL);
    }
    waitpid(game, nullptr, 0);

    Restart();
    EXPECT_EQ(Preferences::GetInt("gold"), 1);
    EXPECT_EQ(DataFiles::Read("claims"), std::nullopt);
    EXPECT_THAT(Storage::TakeNotices(), IsEmpty());
}

TEST_F(StorageTest, AFailedCommitIsReportedOnceAndTriedAgain) {
    Restart();
    Preferences::SetInt("gold", 5);
    DataFiles::Write("claims", "claimed");
    bool anySucceeded = false;
    {
        const FullDisk full;
        anySucceeded = Storage::Commit() || Storage::Commit();
    }
    EXPECT_FALSE(anySucceeded);
    EXPECT_THAT(Storage::TakeNotices(), ElementsAre(StorageNotice::SavingFailed));
    EXPECT_FALSE(folder.Has("claims"));
    EXPECT_EQ(DataFiles::Read("claims"), "claimed");

    EXPECT_TRUE(Storage::Commit());
    EXPECT_THAT(Storage::TakeNotices(), ElementsAre(StorageNotice::SavingResumed));
    Restart();
    EXPECT_EQ(Preferences::GetInt("gold"), 5);
    EXPECT_EQ(DataFiles::Read("claims"), "claimed");
}

TEST_F(StorageTest, ADamagedDatabaseIsSetAsideAndTheLastGoodCopyRestored) {
    PlayTwice();
    const std::string sound = folder.Read("preferences.db");
    const std::string damages[] = {"no database at all", "", sound.substr(0, sound.size() / 2),
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x55')};
    int number = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++number);
        folder.Write("preferences.db", damaged);
        Restart();
        EXPECT_THAT(Storage::TakeNotices(), ElementsAre(StorageNotice::SaveRestored));
        EXPECT_EQ(Preferences::GetInt("gold"), 1);
        EXPECT_EQ(DataFiles::Read("claims.json"), "1");
        EXPECT_EQ(DataFiles::Read("later.json"), std::nullopt);
        EXPECT_TRUE(folder.Read("preferences.db.damaged-" + std::to_string(number)) == damaged);
        scope.reset();
    }
}

TEST_F(StorageTest, WithNoGoodCopyTheGameStartsAfreshAndSaysSo) {
    PlayTwice();
    folder.Write("preferences.db", "damaged");
    folder.Write("preferences.db.last-good", "damaged too");

    Restart();
    EXPECT_THAT(Storage::TakeNotices(), ElementsAre(StorageNotice::SaveLost));
    EXPECT_FALSE(Preferences::HasKey("gold"));
    EXPECT_EQ(DataFiles::Read("claims.json"), std::nullopt);
    EXPECT_EQ(folder.Read("preferences.db.damaged-1"), "damaged");
    EXPECT_EQ(folder.Read("preferences.db.damaged-2"), "damaged too");
    EXPECT_EQ(folder.Read("claims.json.damaged-1"), "2");
}

TEST_F(StorageTest, RefusesAFolderThatIsTakenOrUnusable) {
    const DataFolder otherGame(folder.Path());
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<StorageError>(HasSubstr("another copy")));

    folder.Write("file", "");
    EXPECT_THAT([&] { Storage::Open(folder.Path("file/save")); },
                ThrowsMessage<StorageError>(HasSubstr("file/save")));
}

TEST_F(StorageTest, ALogKeepsItsLatestLinesWithinItsBound) {
    Restart();
    for (const char* line : {"1111", "2222", "3333", "4444", "5555"}) DataFiles::AppendLine("log", line, 10);
    EXPECT_EQ(folder.Read("log.old"), "3333\n4444\n");
    EXPECT_EQ(folder.Read("log"), "5555\n");
}

}  // namespace
}  // namespace redoubt
