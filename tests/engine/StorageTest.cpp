/*
 * Plays the game's save through starts, commits, kills, full disks and damage, and judges it by
 * what the next start reads, by the notices it gives and by the files left in the folder. A test
 * begins a run with Restart, changes preferences and data files, and commits them together;
 * destroying the scope ends the run. Two runs are needed before there is a last good copy, since a
 * start keeps a copy of the save that it finds. Taking the notices also empties them, so a later
 * expectation sees only what came since.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "engine/core/AppState.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SavedFiles.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StorageError.h"
#include "soak/FullDisk.h"
#include "support/TempFolder.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr std::uintmax_t kMegabyte = 1 << 20;

// The claims of these tests are a number, as the game's files are each a list of their own shape.
const bool kClaimsJudged = SavedFiles::Register("claims.json", [](std::string_view text) {
    // Emptiness is refused on its own, as all_of holds for an empty text. So "12" passes, while
    // "", "[]" and "[2" count as damage.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
});

/// While it lives, what the engine logs goes to a file.
class ErrorsToFile {
public:
    // The redirection is made on the descriptor and not on a stream, so it catches whatever is
    // written to standard error, by whichever thread. A file left from before is emptied first.
    explicit ErrorsToFile(const std::string& path)
        : file_(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)) {
        dup2(file_, STDERR_FILENO);
    }
    // Standard error is put back before the saved descriptor is closed, so descriptor 2 is valid
    // throughout.
    ~ErrorsToFile() {
        dup2(standardError_, STDERR_FILENO);
        close(standardError_);
        close(file_);
    }

private:
    // Initialised before the constructor's body redirects descriptor 2, so it still refers to the
    // real standard error.
    int standardError_ = dup(STDERR_FILENO);
    int file_;
};

/// Whether `isDone` comes true within a few seconds. It is asked over and over, so as to catch a moment.
bool Soon(const std::function<bool()>& isDone) {
    // The limit is ten seconds. The condition is asked before the clock is read, so one that
    // already holds returns at once, and false means that it still didn't hold when last asked.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > until) return false;
        // Yields rather than sleeps, as a sleep could miss a short state such as a fold that has
        // only just begun.
        std::this_thread::yield();
    }
    return true;
}

/// While it lives, another connection to the database holds the lock that a commit needs, as the thread that
/// folds the log does for a moment now and then, and lets it go after `holding`.
class HeldLock {
public:
    // The lock is taken before the constructor returns, so a commit made right after it is sure to
    // meet it. The database must exist already, for it is opened without leave to create it.
    HeldLock(const std::string& path, std::chrono::milliseconds holding) {
        sqlite3_open_v2(path.c_str(), &connection_, SQLITE_OPEN_READWRITE, nullptr);
        // A plain BEGIN would take no lock until the first statement needed one; IMMEDIATE takes
        // the write lock at once.
        EXPECT_EQ(sqlite3_exec(connection_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        holder_ = std::thread([this, holding] {
            std::this_thread::sleep_for(holding);
            sqlite3_exec(connection_, "COMMIT", nullptr, nullptr, nullptr);
        });
    }
    ~HeldLock() {
        // The thread uses the connection for its COMMIT, so it has to end before the connection is
        // closed. Leaving the block therefore waits until the lock is gone.
        holder_.join();
        sqlite3_close(connection_);
    }

private:
    sqlite3* connection_ = nullptr;
    std::thread holder_;
};

class StorageTest : public testing::Test {
protected:
    // Emplacing destroys the old scope before it makes the new one. This order matters, as a
    // folder that one game still holds refuses another.
    void Restart() {
        scope.emplace();
        Storage::Open(folder.Path());
    }

    /// Leaves gold 1 in the last good copy and gold 2 in the database, with the game closed.
    void PlayTwice() {
        // The first run commits 1. The second start finds that and keeps it as the last good copy,
        // and then the run commits 2 over it.
        for (const int gold : {1, 2}) {
            Restart();
            Preferences::SetInt("gold", gold);
            DataFiles::Write("claims.json", std::to_string(gold));
            // Written in the second run only, so it has no last good copy, and a restored save
            // must be without it.
            if (gold == 2) DataFiles::Write("later.json", "[]");
            Storage::Commit();
        }
        // Closed, so that a test can damage or remove the files while nobody has them open.
        scope.reset();
    }

    /// Commits that many entries of a megabyte each, under names of their own. Four make the log long
    /// enough to be folded into the file.
    void FillTheLog(const std::string& name, int entries = 5) {
        for (int entry = 0; entry < entries; ++entry) {
            // Entry 0 is a megabyte of 'a', entry 4 one of 'e', so entries that were mixed up or
            // cut short would show when they are read back.
            Preferences::SetString(name + std::to_string(entry), std::string(kMegabyte, 'a' + entry));
            EXPECT_TRUE(Storage::Commit());
        }
    }

    // Has to be given the name and the count that FillTheLog was given, as it builds the same keys
    // and values again.
    void ExpectFilled(const std::string& name, int entries = 5) {
        for (int entry = 0; entry < entries; ++entry) {
            EXPECT_EQ(Preferences::GetString(name + std::to_string(entry)),
                      std::string(kMegabyte, 'a' + entry));
        }
    }

    /// Grows only as the log is folded into it, or as the game closes.
    std::uintmax_t DatabaseSize() const { return std::filesystem::file_size(folder.Path("preferences.db")); }

    TempFolder folder;
    // Declared after the folder and so destroyed before it: the game closes while its folder is
    // still there.
    std::optional<AppScope> scope;
};

TEST_F(StorageTest, KeepsTypesAndDeletionsAcrossARestart) {
    Restart();
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 3);
    Preferences::SetString("text", "12");
    Preferences::SetString("empty", "");
    Preferences::SetInt("gone", 1);
    // "gone" is stored by this commit, so the next one has to remove an entry from the database
    // and not just drop a pending write.
    Storage::Commit();
    Preferences::DeleteKey("gone");
    Storage::Commit();

    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 3);
    EXPECT_EQ(Preferences::GetString("text"), "12");
    // The text "12" looks like a number, but an entry of another type gives the default instead of
    // being converted.
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
    // An entry that holds an empty text is still an entry, so the default isn't used.
    EXPECT_EQ(Preferences::GetString("empty", "absent"), "");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_THAT(Storage::TakeNotices(), IsEmpty());
}

TEST_F(StorageTest, AKeptKeyFollowsItsEntryThroughWritesAndRestarts) {
    // Made before any store exists, and kept through two of them, so whatever it remembers of an
    // entry must not outlive that entry or its store.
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
    // Had the key held on to the entry of the run before, this would give 4 and not the default.
    EXPECT_EQ(Preferences::GetInt(gold, -1), -1);
    Storage::Open(folder.Path());
    EXPECT_EQ(Preferences::GetInt(gold), 4);
    EXPECT_EQ(Preferences::GetInt("gold"), 4);
}

TEST_F(StorageTest, AKilledGameKeepsWhatItCommittedAndNothingElse) {
    // The game runs in a child process, as it has to die without a destructor or a closing commit.
    // Nothing is opened before the fork, so the parent shares no connection with it.
    const pid_t game = fork();
    if (game == 0) {
        Restart();
        Preferences::SetInt("gold", 1);
        Storage::Commit();
        // Neither this nor the file below is committed, so the next start must find no trace of
        // them.
        Preferences::SetInt("gold", 2);
        DataFiles::Write("claims", "claimed");
        raise(SIGKILL);
    }
    // Until the child is dead it may still hold the folder, and the restart would be refused.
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
        // The second commit runs only if the first fails, so two failures in a row are tried, and
        // they must give a single notice.
        anySucceeded = Storage::Commit() || Storage::Commit();
    }
    EXPECT_FALSE(anySucceeded);
    EXPECT_THAT(Storage::TakeNotices(), ElementsAre(StorageNotice::SavingFailed));
    // The file isn't on the disk yet, but the game reads its own write all the same.
    EXPECT_FALSE(folder.Has("claims"));
    EXPECT_EQ(DataFiles::Read("claims"), "claimed");

    // Nothing is set again before this commit, so the failed ones must have kept their changes
    // pending.
    EXPECT_TRUE(Storage::Commit());
    EXPECT_THAT(Storage::TakeNotices(), ElementsAre(StorageNotice::SavingResumed));
    Restart();
    EXPECT_EQ(Preferences::GetInt("gold"), 5);
    EXPECT_EQ(DataFiles::Read("claims"), "claimed");
}

TEST_F(StorageTest, AGameStartedOnAFullDiskPlaysOnAndSavesOnceThereIsRoom) {
    PlayTwice();
    {
        const FullDisk full;
        // The start itself has to get by without writing: it reports that saving fails, yet reads
        // the newest save, gold 2, and not the last good copy.
        Restart();
        EXPECT_THAT(Storage::TakeNotices(), ElementsAre(StorageNotice::SavingFailed));
        EXPECT_EQ(Preferences::GetInt("gold"), 2);
        EXPECT_EQ(DataFiles::Read("claims.json"), "2");
        Preferences::SetInt("gold", 3);
        // This failure adds no notice, as the start has already told of it; the next one to come
        // is SavingResumed.
        EXPECT_FALSE(Storage::Commit());
    }
    EXPECT_TRUE(Storage::Commit());
    EXPECT_THAT(Storage::TakeNotices(), ElementsAre(StorageNotice::SavingResumed));
    Restart();
    EXPECT_EQ(Preferences::GetInt("gold"), 3);
}

TEST_F(StorageTest, ADamagedOrMissingDatabaseIsSetAsideAndTheLastGoodCopyRestored) {
    PlayTwice();
    const std::string sound = folder.Read("preferences.db");
    // In turn: a text that is no database, an empty file, one cut in half, one whose first 4096
    // bytes are sound and the rest overwritten, and none at all. The third and fourth begin as a
    // sound file does, so a look at the beginning wouldn't find them out.
    const std::optional<std::string> damages[] = {
        "no database at all", "", sound.substr(0, sound.size() / 2),
        sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x55'), std::nullopt};
    // Goes up with each round because the folder isn't emptied between them: what the first sets
    // aside ends in "damaged-1", the second in "damaged-2".
    int number = 0;
    for (const std::optional<std::string>& damaged : damages) {
        SCOPED_TRACE(++number);
        if (damaged) {
            folder.Write("preferences.db", *damaged);
        } else {
            // The log and its index go too, so that nothing of the database is left to open.
            for (const char* name : {"preferences.db", "preferences.db-wal", "preferences.db-shm"})
                std::filesystem::remove(folder.Path(name));
        }
        Restart();
        EXPECT_THAT(Storage::TakeNotices(), ElementsAre(StorageNotice::SaveRestored));
        // Gold is 1 in every round, so restoring must leave the last good copy in place for the
        // next damage.
        EXPECT_EQ(Preferences::GetInt("gold"), 1);
        EXPECT_EQ(DataFiles::Read("claims.json"), "1");
        EXPECT_EQ(DataFiles::Read("later.json"), std::nullopt);
        const std::string aside = "preferences.db.damaged-" + std::to_string(number);
        // What was set aside must match the damaged file byte for byte. For the missing database
        // both sides are nullopt: there was nothing to set aside.
        EXPECT_EQ(folder.Has(aside) ? std::optional(folder.Read(aside)) : std::nullopt, damaged);
        scope.reset();
    }
}

TEST_F(StorageTest, AFileDamagedOrMissingPutsTheWholeSaveBackToTheLastGoodCopy) {
    // Cut short, emptied, of the wrong shape for its reader, or gone while the last start kept a copy.
    const std::optional<std::string> damages[] = {"", "[2", "[]", "{\"items\": [{\"World\": 1}, {\"Wor",
                                                  std::nullopt};
    for (const std::optional<std::string>& damaged : damages) {
        SCOPED_TRACE(damaged.value_or("missing"));
        // Each round starts from an empty folder, so the number of the file set aside is 1 each
        // time.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove(entry);
        PlayTwice();
        if (damaged) {
            folder.Write("claims.json", *damaged);
        } else {
            std::filesystem::remove(folder.Path("claims.json"));
        }
        Restart();
        EXPECT_THAT(Storage::TakeNotices(), ElementsAre(StorageNotice::SaveRestored));
        // The database is sound and holds gold 2, yet it goes back to 1 along with the claims, so
        // that the save stays of one moment.
        EXPECT_EQ(Preferences::GetInt("gold"), 1);
        EXPECT_EQ(DataFiles::Read("claims.json"), "1");
        // The copy must outlast its own use, or a second damage would find nothing to restore.
        EXPECT_EQ(folder.Read("claims.json.last-good"), "1");
        const std::string aside = "claims.json.damaged-1";
        EXPECT_EQ(folder.Has(aside) ? std::optional(folder.Read(aside)) : std::nullopt, damaged);
        EXPECT_EQ(DataFiles::Read("later.json"), std::nullopt);
        scope.reset();
    }
}

TEST_F(StorageTest, AStartWithRoomForSomeCopiesOnlyKeepsTheLastOnesTogether) {
    PlayTwice();
    Restart();  // Keeps gold 2 and claims 2.
    Preferences::SetInt("gold", 3);
    // Long enough to outgrow the room given below, and made of digits so that it passes as sound
    // claims.
    DataFiles::Write("claims.json", std::string(200'000, '3'));
    EXPECT_TRUE(Storage::Commit());
    scope.reset();
    {
        const FullDisk full(100'000);  // Room for the database's copy, not for that of the claims.
        Restart();
        // Copies that couldn't be kept are no reason for a notice here.
        EXPECT_THAT(Storage::TakeNotices(), IsEmpty());
        scope.reset();
    }
    // The copy of the claims didn't fit, so the older one must still be whole.
    EXPECT_EQ(folder.Read("claims.json.last-good"), "2");

    folder.Write("preferences.db", "damaged");
    Restart();
    EXPECT_THAT(Storage::TakeNotices(), ElementsAre(StorageNotice::SaveRestored));
    // Gold is 2 and not 3, although the database's newer copy had room: gold 3 beside claims 2
    // would be a save that never was.
    EXPECT_EQ(Preferences::GetInt("gold"), 2);
    EXPECT_EQ(DataFiles::Read("claims.json"), "2");
    // Copies half made under a staged name must not be left behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_FALSE(entry.path().string().ends_with(".staged")) << entry.path();
}

TEST_F(StorageTest, AFileThatTheGameRemovedOrThatWasNeverKeptIsNoDamage) {
    PlayTwice();
    // No copy of it was kept, so its absence can't be told from a file that never was, and gold
    // must not be put back for it.
    std::filesystem::remove(folder.Path("later.json"));  // Written after the last start.
    Restart();
    // A copy of the claims was kept at the start before, so at the next one the file is missing
    // just as in a damaged save. Here the game itself deleted it, and that must win.
    DataFiles::Delete("claims.json");
    Preferences::SetInt("gold", 3);
    Storage::Commit();
    // Started twice, as the first start changes the kept copies that the second one finds.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Restart();
        EXPECT_THAT(Storage::TakeNotices(), IsEmpty());
        EXPECT_EQ(Preferences::GetInt("gold"), 3);
        EXPECT_EQ(DataFiles::Read("claims.json"), std::nullopt);
        EXPECT_EQ(DataFiles::Read("later.json"), std::nullopt);
    }
    EXPECT_FALSE(folder.Has("claims.json.last-good"));
}

TEST_F(StorageTest, AFileChangedOnTheDiskWhileTheGameRunsIsReadAsTheGameHasIt) {
    // A file cut short, an emptied one, a missing one, and lastly one that is sound but not what
    // the game has.
    const std::optional<std::string> changes[] = {"[2", "", std::nullopt, "2"};
    for (const std::optional<std::string>& outside : changes) {
        SCOPED_TRACE(outside.value_or("missing"));
        Restart();
        DataFiles::Write("claims.json", "1");
        EXPECT_TRUE(Storage::Commit());
        // The claims are now what this run found at its start, and not something it wrote itself.
        Restart();
        if (outside) {
            folder.Write("claims.json", *outside);
        } else {
            std::filesystem::remove(folder.Path("claims.json"));
        }
        // Put there after the start, so the game knows nothing of it, and it must stay unknown
        // after the next start as well.
        folder.Write("stray.json", "[]");
        EXPECT_EQ(DataFiles::Read("claims.json"), "1");
        EXPECT_EQ(DataFiles::Read("stray.json"), std::nullopt);

        // Closing puts back what the game has, whether or not it wrote the file again.
        if (outside == "2") DataFiles::Write("claims.json", "12");
        // Closed outright, and not by the restart, so that the result can be checked.
        EXPECT_TRUE(Storage::Close());
        Restart();
        EXPECT_THAT(Storage::TakeNotices(), IsEmpty());
        EXPECT_EQ(DataFiles::Read("claims.json"), outside == "2" ? "12" : "1");
        EXPECT_EQ(DataFiles::Read("stray.json"), std::nullopt);
    }
}

TEST_F(StorageTest, ADamagedSaveOnAFullDiskPlaysOnItsLastGoodCopyUntilThereIsRoomToMendIt) {
    // The same story is told for either part of the save, as damage to one must put both back.
    for (const char* damaged : {"preferences.db", "claims.json"}) {
        SCOPED_TRACE(damaged);
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove(entry);
        PlayTwice();
        const std::string sound = folder.Read(damaged);
        // Half of the claims "2" is nothing, which leaves "x", and that is no number. The database
        // is cut in half with one stray byte at its end.
        folder.Write(damaged, sound.substr(0, sound.size() / 2) + "x");
        {
            const FullDisk full;
            Restart();
            EXPECT_THAT(Storage::TakeNotices(),
                        ElementsAre(StorageNotice::SaveRestored, StorageNotice::SavingFailed));
            EXPECT_EQ(Preferences::GetInt("gold"), 1);
            EXPECT_EQ(DataFiles::Read("claims.json"), "1");
            EXPECT_EQ(DataFiles::Read("later.json"), std::nullopt);
            Preferences::SetInt("gold", 3);
            DataFiles::Write("claims.json", "3");
            // Both commits must fail, and neither adds a notice, as the one after the room returns
            // is SavingResumed alone.
            EXPECT_FALSE(Storage::Commit() || Storage::Commit());
        }
        EXPECT_TRUE(Storage::Commit());
        EXPECT_THAT(Storage::TakeNotices(), ElementsAre(StorageNotice::SavingResumed));
        Restart();
        // The mended save is sound on the disk, so this start restores nothing.
        EXPECT_THAT(Storage::TakeNotices(), IsEmpty());
        EXPECT_EQ(Preferences::GetInt("gold"), 3);
        EXPECT_EQ(DataFiles::Read("claims.json"), "3");
        EXPECT_EQ(DataFiles::Read("later.json"), std::nullopt);
        EXPECT_TRUE(folder.Has(std::string(damaged) + ".damaged-1"));
        // Mending was tried more than once, but the damaged file must be set aside only once.
        EXPECT_FALSE(folder.Has(std::string(damaged) + ".damaged-2"));
        scope.reset();
    }
}

TEST_F(StorageTest, WithNoGoodCopyTheGameStartsAfreshAndSaysSo) {
    PlayTwice();
    folder.Write("preferences.db", "damaged");
    // Now neither the save nor its copy can be opened, so there is nothing to go back to.
    folder.Write("preferences.db.last-good", "damaged too");

    Restart();
    EXPECT_THAT(Storage::TakeNotices(), ElementsAre(StorageNotice::SaveLost));
    EXPECT_FALSE(Preferences::HasKey("gold"));
    // The claims were sound, but without their database they are given up as well and set aside,
    // so that the new game doesn't start with half of an old save.
    EXPECT_EQ(DataFiles::Read("claims.json"), std::nullopt);
    EXPECT_EQ(folder.Read("preferences.db.damaged-1"), "damaged");
    // The copy is set aside under the database's name with the next free number.
    EXPECT_EQ(folder.Read("preferences.db.damaged-2"), "damaged too");
    EXPECT_EQ(folder.Read("claims.json.damaged-1"), "2");
}

TEST_F(StorageTest, RefusesAFolderThatIsTakenOrUnusable) {
    // Holds the folder to the end of the test, as a second running game would.
    const DataFolder otherGame(folder.Path());
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<StorageError>(HasSubstr("another copy")));

    // A plain file can't have a folder inside it, so this path can't be made. Restart had made its
    // scope before it threw, so Open is called directly.
    folder.Write("file", "");
    EXPECT_THAT([&] { Storage::Open(folder.Path("file/save")); },
                ThrowsMessage<StorageError>(HasSubstr("file/save")));
}

TEST_F(StorageTest, ALongLogIsFoldedIntoTheFileWhileTheGamePlays) {
    Restart();
    const std::uintmax_t before = DatabaseSize();
    FillTheLog("entry");
    // No commit is made while this waits and the game stays open, so the growth by all five
    // megabytes must come from the fold in the background.
    EXPECT_TRUE(Soon([&] { return DatabaseSize() >= before + 5 * kMegabyte; }));

    Restart();
    ExpectFilled("entry");
    EXPECT_THAT(Storage::TakeNotices(), IsEmpty());
}

TEST_F(StorageTest, FilesCanBeSavedWhileTheLogIsBeingFolded) {
    Restart();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const std::uintmax_t before = DatabaseSize();
        FillTheLog("round " + std::to_string(round) + " entry");
        // Growth by any amount is enough here: waiting for the whole would let the fold end before
        // the commit that is to run beside it.
        EXPECT_TRUE(Soon([&] { return DatabaseSize() > before; }));  // The thread has begun to fold.
        DataFiles::Write("claims.json", std::to_string(round));
        EXPECT_TRUE(Storage::Commit());
    }
    EXPECT_THAT(Storage::TakeNotices(), IsEmpty());

    Restart();
    ExpectFilled("round 4 entry");
    EXPECT_EQ(DataFiles::Read("claims.json"), "4");
}

TEST_F(StorageTest, ACommitWaitsOutALockThatAnotherConnectionHolds) {
    Restart();
    Preferences::SetInt("gold", 1);
    EXPECT_TRUE(Storage::Commit());
    {
        // Held for 300 milliseconds. The commit below must wait and then succeed, and not give up
        // at the first refusal.
        const HeldLock lock(folder.Path("preferences.db"), std::chrono::milliseconds(300));
        Preferences::SetInt("gold", 2);
        DataFiles::Write("claims.json", "1");
        EXPECT_TRUE(Storage::Commit());
    }
    EXPECT_THAT(Storage::TakeNotices(), IsEmpty());

    Restart();
    EXPECT_EQ(Preferences::GetInt("gold"), 2);
    EXPECT_EQ(DataFiles::Read("claims.json"), "1");
}

TEST_F(StorageTest, AGameKilledWhileItFoldsTheLogKeepsAllItCommitted) {
    const pid_t game = fork();
    if (game == 0) {
        Restart();
        // Measured in the child, after its start, as the parent has no open game to measure.
        const std::uintmax_t before = DatabaseSize();
        FillTheLog("entry");
        // The result is left unused: if no fold is seen in time the child is killed all the same,
        // and what it committed must still be there.
        Soon([&] { return DatabaseSize() > before; });
        raise(SIGKILL);  // Most likely amid the fold.
    }
    waitpid(game, nullptr, 0);

    Restart();
    ExpectFilled("entry");
    EXPECT_THAT(Storage::TakeNotices(), IsEmpty());
}

TEST_F(StorageTest, TheLogStaysShortWhenCommitsComeBackToBack) {
    Restart();
    // Each commit adds a page to the log, and the thread can't fold them all between two.
    for (int frame = 0; frame < 12'000; ++frame) {
        Preferences::SetInt("frame", frame);
        Storage::Commit();
    }
    // At SQLite's usual 4096 bytes a page, 12,000 pages would come to about 47 megabytes, so
    // staying under 24 means that the log is started over on the way. The size is taken while the
    // game is open, as closing may remove the log.
    EXPECT_LT(std::filesystem::file_size(folder.Path("preferences.db-wal")), 24 * kMegabyte);
}

TEST_F(StorageTest, AFoldThatFindsTheDiskFullIsLoggedOnceAndTriedAgain) {
    Restart();
    FillTheLog("early");
    DataFiles::Write("claims.json", "1");
    EXPECT_TRUE(Storage::Commit());  // Folds all, so that the next commit writes the log from its start.
    {
        // Lives through both the full disk and the time after it, so that a second complaint from
        // either would be counted.
        const ErrorsToFile log(folder.Path("errors"));
        {
            // The log was as long before, so it takes these commits; the database takes no new page.
            const FullDisk full(DatabaseSize());
            FillTheLog("late", 4);
            EXPECT_TRUE(Soon([&] { return folder.Read("errors").find("can't fold") != std::string::npos; }));
            // A commit after the failed fold must still succeed: it needs room in the log only.
            Preferences::SetInt("gold", 1);
            EXPECT_TRUE(Storage::Commit());
        }
        const std::uintmax_t before = DatabaseSize();
        Preferences::SetInt("gold", 2);
        EXPECT_TRUE(Storage::Commit());
        // The four late entries reach the file only now, once there is room, which shows that the
        // fold was tried again.
        EXPECT_TRUE(Soon([&] { return DatabaseSize() >= before + 4 * kMegabyte; }));
    }
    const std::string errors = folder.Read("errors");
    EXPECT_THAT(errors, StartsWith("error: can't fold"));
    // With the check above, this makes the failed fold the only thing logged.
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1);
    // No commit failed, so the player isn't told.
    EXPECT_THAT(Storage::TakeNotices(), IsEmpty());

    Restart();
    ExpectFilled("early");
    ExpectFilled("late", 4);
    EXPECT_EQ(Preferences::GetInt("gold"), 2);
}

TEST_F(StorageTest, ALogKeepsItsLatestLinesWithinItsBound) {
    Restart();
    // Each line takes 5 bytes with its line break, so two fill the bound of 10. "3333" moves the
    // first two to log.old, and "5555" moves "3333" and "4444" there in their place.
    for (const char* line : {"1111", "2222", "3333", "4444", "5555"}) DataFiles::AppendLine("log", line, 10);
    EXPECT_EQ(folder.Read("log.old"), "3333\n4444\n");
    EXPECT_EQ(folder.Read("log"), "5555\n");
}

}  // namespace
}  // namespace redoubt
