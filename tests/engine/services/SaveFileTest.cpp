/*
 * Runs the preferences store and the score boards on a real SQLite file in a temporary folder and
 * checks what is left after restarts, full disks, kills, damage and locks. A typical test saves
 * 500 keys, disturbs the file or the process through a scoped guard, and then reads the file back
 * through a fresh store, so that the result comes from the disk and not from memory. Logged errors
 * gather in a recorder, and a test must take the ones it expects, because the fixture fails on
 * those left at the end.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/core/Random.h"
#include "engine/data/Yaml.h"
#include "engine/services/Database.h"
#include "engine/services/Folders.h"
#include "engine/services/Preferences.h"
#include "engine/services/ProfileLock.h"
#include "engine/services/Ranking.h"
#include "engine/services/Services.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

/// While this lives, no file can be written beyond the size.
class FullDisk {
public:
    // By default SIGXFSZ ends the process when a write passes the limit. Ignoring it makes the
    // write fail with an error instead, which the code under test can report. The limit counts for
    // each file and for the whole process, so it also binds a writer on another thread.
    explicit FullDisk(rlim_t a_bytes, sighandler_t a_onOverflow = SIG_IGN) : m_handler(signal(SIGXFSZ, a_onOverflow)) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // Only the soft limit drops. A process without privileges could not raise a lowered hard
        // limit again.
        const rlimit lowered{a_bytes, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FullDisk() {
        // The limit rises before the old handler returns, so no write can meet the low limit with
        // the default action in force.
        setrlimit(RLIMIT_FSIZE, &m_limit);
        signal(SIGXFSZ, m_handler);
    }

private:
    sighandler_t m_handler;
    rlimit m_limit{};
};

/// While this lives, the path has these permissions, and they bind a test that runs as root too.
class Restricted {
public:
    Restricted(fs::path a_path, int a_mode) : m_path(std::move(a_path)) {
        constexpr uid_t kNobody = 65534;
        // The mode is set before the user changes, since afterwards the process may no longer own
        // the path. Root ignores permission bits, which is why a root run has to act as another
        // user at all.
        fs::permissions(m_path, static_cast<fs::perms>(a_mode));
        if (getuid() != 0) return;
        EXPECT_EQ(seteuid(kNobody), 0);
    }
    ~Restricted() {
        // The real user is still root in a root run, so the effective one can be taken back. This
        // has to come before the permissions are restored; in other runs it changes nothing.
        EXPECT_EQ(seteuid(getuid()), 0);
        fs::permissions(m_path, fs::perms::owner_all);
    }

private:
    fs::path m_path;
};

class SaveFileTest : public Test {
protected:
    // Open to every user, so that a root run can still work in here while Restricted makes it act
    // as someone else.
    SaveFileTest() { fs::permissions(m_folder.Path(), fs::perms::all); }
    ~SaveFileTest() override {
        ResetRunState();
        EXPECT_THAT(m_log.TakeErrors(), IsEmpty());
    }

    /// The store as the next run finds it, asked for every key that the file holds.
    Preferences Restart() const {
        Preferences preferences;
        preferences.Open(m_file);
        // KeysOnDisk reads the file through a connection of its own, so it is asked only after the
        // store reports that it could read the file.
        if (preferences.HowOpened() == Preferences::Opening::Read) preferences.Load(KeysOnDisk());
        return preferences;
    }

    std::vector<std::string> KeysOnDisk() const {
        std::vector<std::string> keys;
        if (!fs::is_regular_file(m_file)) return keys;
        Database database(m_file);
        if (!database.HasTable("preferences")) return keys;
        for (const Database::Row& row : database.Run("SELECT key FROM preferences")) {
            // The column can also hold keys of other types, such as blobs. These are passed over.
            if (const auto* key = std::get_if<std::string>(&row[0])) keys.push_back(*key);
        }
        return keys;
    }

    /// A store that spans several pages of the file, saved.
    Preferences SavedGame() const {
        Preferences preferences = Restart();
        SetKeys(preferences, 500, 1);
        EXPECT_TRUE(preferences.Flush());
        return preferences;
    }

    // All keys get the same value, so a file that mixes two saves shows itself by unequal values.
    static void SetKeys(Preferences& a_preferences, int a_count, int a_value) {
        for (int i = 0; i < a_count; ++i) a_preferences.SetInt("A_RATHER_LONG_KEY_" + std::to_string(i), a_value);
    }

    LogRecorder m_log;
    TemporaryFolder m_folder;
    fs::path m_file = fs::path(m_folder.Path()) / "save.db";
};

TEST_F(SaveFileTest, OnlyFlushedValuesSurviveARestartAndTheyKeepTheirTypes) {
    // Pairs that are easily confused: keys that differ only in case, a float without a fraction,
    // digits kept as text, a key that would break unescaped SQL, and an empty string.
    const Preferences::Values values = {{"int", INT32_MIN}, {"Int", 1},        {"float", 0.1f},
                                        {"whole", 2.0f},    {"digits", "007"}, {"'; --", "ソルナ\n"},
                                        {"none", ""}};
    Preferences preferences = SavedGame();
    preferences.DeleteAll();
    // DeleteAll has changed only the store in memory, so without a flush the file still has its
    // keys.
    EXPECT_TRUE(Restart().HasKey("A_RATHER_LONG_KEY_0"));
    for (const auto& [key, value] : values) {
        if (const int* whole = std::get_if<int>(&value)) preferences.SetInt(key, *whole);
        if (const float* real = std::get_if<float>(&value)) preferences.SetFloat(key, *real);
        if (const auto* text = std::get_if<std::string>(&value)) preferences.SetString(key, *text);
    }
    ASSERT_TRUE(preferences.Flush());
    preferences.SetInt("unsaved", 1);

    EXPECT_EQ(preferences.Saved(), values);
    EXPECT_EQ(Restart().Saved(), values);
    EXPECT_EQ(Restart().GetFloat("float"), 0.1f);
    // The text "007" is not converted to 7; a value of another type gives the caller's default.
    EXPECT_EQ(Restart().GetInt("digits", -1), -1);
}

TEST_F(SaveFileTest, AValueWrittenElsewhereComesInATypeThatHoldsItAsItIs) {
    SavedGame();
    Database(m_file).Run(
        "INSERT INTO preferences VALUES ('huge', 4294967297), ('low', -4294967297), ('far', -1e300), ('near', 1e30),"
        "('blob', x'00ff'), ('nothing', NULL)");
    // 4294967297 is 2 to the power of 32 plus 1 and would turn into 1 if cut to 32 bits, so it
    // arrives as a 64-bit integer. 1e30 fits a float, while -1e300 is beyond its range and stays a
    // double.
    const Preferences::Values expected = {
        {"huge", std::int64_t{4294967297}}, {"low", std::int64_t{-4294967297}},  {"far", -1e300}, {"near", 1e30f},
        {"blob", Preferences::Unusable{}},  {"nothing", Preferences::Unusable{}}};
    const Preferences restarted = Restart();
    EXPECT_THAT(restarted.Saved(), IsSupersetOf(expected));
    EXPECT_EQ(restarted.GetInt("huge", -1), -1);
}

TEST_F(SaveFileTest, RowsThatAreNeverAskedForAreNeitherReadNorRewrittenUntilEverythingIsDeleted) {
    Preferences preferences = Restart();
    preferences.SetInt("mine", 1);
    ASSERT_TRUE(preferences.Flush());
    // Another writer's rows, one of them under the same name as a blob.
    Database(m_file).Run("INSERT INTO preferences VALUES ('theirs', 'kept'), (CAST('mine' AS BLOB), 'a blob key')");
    // quote() keeps the types apart: the text key prints as 'mine' and the blob key with the same
    // bytes as X'6D696E65'. SQLite sorts blobs after text, which fixes the expected order.
    const auto rowsOnDisk = [&] {
        std::vector<std::string> rows;
        for (const Database::Row& row :
             Database(m_file).Run("SELECT quote(key) || ' = ' || quote(value) FROM preferences ORDER BY key")) {
            rows.push_back(std::get<std::string>(row[0]));
        }
        return rows;
    };

    // Opening again makes the store forget its keys, so from here on it knows only those asked
    // for. A key without a row, like "absent", does not appear among the saved values.
    preferences.Open(m_file);
    const std::string asked[] = {"mine", "absent"};
    preferences.Load(asked);
    EXPECT_EQ(preferences.Saved(), (Preferences::Values{{"mine", 1}}));
    preferences.SetInt("mine", 2);
    preferences.SetInt("new", 3);
    ASSERT_TRUE(preferences.Flush());
    EXPECT_THAT(rowsOnDisk(),
                ElementsAre("'mine' = 2", "'new' = 3", "'theirs' = 'kept'", "X'6D696E65' = 'a blob key'"));

    preferences.DeleteAll();
    // The row for "mine" is still on disk at this point, but a load after DeleteAll must not bring
    // it back. The next flush then removes every earlier row, including the two that the store
    // never read.
    preferences.Load(asked);
    EXPECT_FALSE(preferences.HasKey("mine"));
    preferences.SetInt("new", 4);
    ASSERT_TRUE(preferences.Flush());
    EXPECT_THAT(rowsOnDisk(), ElementsAre("'new' = 4"));
    EXPECT_EQ(preferences.Saved(), (Preferences::Values{{"new", 4}}));
}

TEST_F(SaveFileTest, EveryConnectionWritesThroughARollbackJournalSyncedAtEachCommit) {
    SavedGame();
    // Another writer's journal mode stays with the file.
    Database(m_file).Run("PRAGMA journal_mode = WAL");
    Database database(m_file);
    // WAL mode is recorded in the file itself, so a new connection would inherit it unless
    // Database switched back on opening.
    EXPECT_EQ(database.Run("PRAGMA journal_mode"), std::vector<Database::Row>{{"delete"}});
    constexpr std::int64_t kFull = 2;
    EXPECT_EQ(database.Run("PRAGMA synchronous"), std::vector<Database::Row>{{kFull}});
}

TEST_F(SaveFileTest, AFullDiskAtAnyPointKeepsTheLastSaveAndTheNextFlushCatchesUp) {
    Preferences preferences = SavedGame();
    const Preferences::Values lastSave = preferences.Saved();
    SetKeys(preferences, 2000, 2);
    for (const rlim_t room : {0, 600, 5'000, 20'000, 30'000, 45'000}) {
        // The temporary guard lives until the end of the full expression, so the limit covers the
        // flush and is gone before the checks below open the file.
        const bool isSaved = (FullDisk(room), preferences.Flush());
        EXPECT_FALSE(isSaved) << room;
        EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
        // Saved() tells what the disk holds, so it stays at the last save while the 2000 changed
        // keys wait in the store.
        EXPECT_EQ(preferences.Saved(), lastSave);
        EXPECT_EQ(Restart().Saved(), lastSave) << room;
    }
    // Nothing is set again here, so this flush has to write the changes that the failed ones left
    // waiting.
    ASSERT_TRUE(preferences.Flush());
    EXPECT_EQ(Restart().GetInt("A_RATHER_LONG_KEY_1999"), 2);
}

TEST_F(SaveFileTest, WritesHandedOverReachTheDiskInTurnAndReadAsSetWhileOnTheirWay) {
    Preferences preferences = SavedGame();
    preferences.SetInt("first", 1);
    preferences.FlushLater();
    // The deletion falls between two writes handed over. If they ran out of turn or the deletion
    // got lost, "first" and the 500 older keys would be back on disk.
    preferences.DeleteAll();
    preferences.SetInt("second", 2);
    preferences.FlushLater();
    preferences.SetInt("second", 3);
    preferences.FlushLater();
    // Whatever the writer has done by now.
    EXPECT_EQ(preferences.GetInt("second"), 3);
    EXPECT_FALSE(preferences.HasKey("first"));
    EXPECT_FALSE(preferences.HasKey("A_RATHER_LONG_KEY_0"));

    // The first outcome speaks for every write handed over.
    std::optional<bool> outcome;
    while (!(outcome = preferences.TakeWriteOutcome())) std::this_thread::yield();
    EXPECT_EQ(outcome, std::optional(true));
    EXPECT_EQ(Restart().Saved(), (Preferences::Values{{"second", 3}}));
    EXPECT_EQ(preferences.Saved(), (Preferences::Values{{"second", 3}}));
    // An outcome is handed out once; asking again gives nothing until another write is handed
    // over.
    EXPECT_EQ(preferences.TakeWriteOutcome(), std::nullopt);
}

TEST_F(SaveFileTest, WhatAWriteHandedOverFailedToSaveIsTriedOnceMoreWhenTheStoreGoes) {
    {
        Preferences preferences = SavedGame();
        preferences.SetInt("last", 1);
        // Declared after the store and therefore destroyed before it, so the store's own last
        // attempt finds room again.
        const FullDisk full(0);
        preferences.FlushLater();
        // Without this wait the limit could be lifted before the writer meets it, and the first
        // attempt would succeed.
        preferences.WaitForWrites();
    }
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(Restart().GetInt("last"), 1);
}

TEST_F(SaveFileTest, AWriteHandedOverThatFailsIsToldKeepsTheLastSaveAndGoesWithTheNextFlushOfEitherKind) {
    Preferences preferences = SavedGame();
    // The first round recovers through a second write handed over, the other through a direct
    // flush. The values 2 and 3 differ so that each round has something new to save.
    for (const bool isNextHandedOver : {true, false}) {
        const Preferences::Values lastSave = preferences.Saved();
        SetKeys(preferences, 2000, isNextHandedOver ? 2 : 3);
        {
            const FullDisk full(0);
            preferences.FlushLater();
            preferences.WaitForWrites();
        }
        EXPECT_EQ(preferences.TakeWriteOutcome(), std::optional(false));
        EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
        EXPECT_EQ(Restart().Saved(), lastSave);
        EXPECT_EQ(preferences.Saved(), lastSave);
        EXPECT_EQ(preferences.GetInt("A_RATHER_LONG_KEY_1999"), isNextHandedOver ? 2 : 3);

        if (isNextHandedOver) {
            preferences.FlushLater();
            preferences.WaitForWrites();
            EXPECT_EQ(preferences.TakeWriteOutcome(), std::optional(true));
        } else {
            ASSERT_TRUE(preferences.Flush());
        }
        EXPECT_EQ(Restart().GetInt("A_RATHER_LONG_KEY_1999"), isNextHandedOver ? 2 : 3);
        EXPECT_EQ(preferences.Saved(), Restart().Saved());
    }
}

TEST_F(SaveFileTest, DyingHalfwayThroughAWriteKeepsTheLastSave) {
    constexpr int kDied = 42;
    Preferences preferences = SavedGame();
    SetKeys(preferences, 2000, 2);
    // EXPECT_EXIT runs the statement in a child process. The handler ends that child inside the
    // write that passes 45,000 bytes, with no destructor or rollback. The parent's store has not
    // flushed, so its Saved() is still the last save.
    EXPECT_EXIT((void)(FullDisk(45'000, [](int) { _exit(kDied); }), preferences.Flush()), ExitedWithCode(kDied), "");
    EXPECT_EQ(Restart().Saved(), preferences.Saved());
}

TEST_F(SaveFileTest, TwoHundredKillsAtRandomMomentsEachLeaveOneWholeSave) {
    constexpr int kKeys = 500;
    constexpr int kLongestLifeMicroseconds = 25'000;
    SavedGame();
    int lastNumber = 1;
    int killsMidWrite = 0;
    for (int round = 0; round < 200; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences preferences = Restart();
            // The child saves one numbered set after another until it is killed. It leaves by
            // itself only when a flush fails, and the WIFSIGNALED check then stops the test.
            for (int number = lastNumber + 1;; ++number) {
                SetKeys(preferences, kKeys, number);
                if (!preferences.Flush()) _exit(1);
            }
        }
        // Every tenth child lives until it has saved, so that the test means something on a slow disk too.
        const auto written = fs::last_write_time(m_file);
        for (int wait = 0; round % 10 == 0 && wait < 5000 && fs::last_write_time(m_file) == written; ++wait)
            usleep(1000);
        usleep(Random::Range(0, kLongestLifeMicroseconds));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child to end makes sure that it writes no more and that its file locks
        // are released before the file is examined.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // The rollback journal lives only while a save is being written.
        killsMidWrite += fs::exists(m_file.string() + "-journal");

        // Reading the file makes SQLite roll an unfinished save back and remove its journal, so
        // the journal has to be counted before this line.
        const Preferences::Values saved = Restart().Saved();
        ASSERT_THAT(saved, SizeIs(kKeys));
        const int number = std::get<int>(saved.begin()->second);
        ASSERT_THAT(saved, Each(Pair(_, VariantWith<int>(number))));
        // A child killed before its first complete save leaves the number as it was, so equal is
        // allowed but smaller would mean a lost save.
        ASSERT_GE(number, lastNumber);
        lastNumber = number;
    }
    EXPECT_GT(lastNumber, 1);
    // More than half of the kills must land inside a save; otherwise the rounds would prove
    // little.
    EXPECT_GT(killsMidWrite, 100);
}

TEST_F(SaveFileTest, AReadOnlyFolderLoadsButReportsEveryWrite) {
    SavedGame();
    // SQLite creates its rollback journal beside the file, so a folder that cannot be written to
    // stops saves while reading still works.
    const Restricted readOnly(m_folder.Path(), 0555);
    Preferences preferences = Restart();
    EXPECT_EQ(preferences.GetInt("A_RATHER_LONG_KEY_0"), 1);
    preferences.DeleteAll();
    EXPECT_FALSE(preferences.Flush());

    Ranking ranking;
    ranking.Open(m_file);
    EXPECT_FALSE(ranking.Submit(0, 100, 0));
    // The score that could not be saved still ranks in memory.
    EXPECT_THAT(ranking.Top(0, 10), SizeIs(1));
    EXPECT_THAT(m_log.TakeErrors(), SizeIs(2));
    EXPECT_THAT(Restart().Saved(), SizeIs(500));
}

TEST_F(SaveFileTest, ASaveThatCouldNotBeReadIsNeverOverwrittenWithDefaults) {
    SavedGame();
    // The file is unreadable only during the restart. By the time of the flush it could be written
    // again, so the refusal comes from the store remembering that it never read the file.
    Preferences preferences = (Restricted(m_file, 0), Restart());
    EXPECT_EQ(preferences.HowOpened(), Preferences::Opening::LeftUnread);
    EXPECT_FALSE(preferences.Flush());
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Cannot read"), HasSubstr("Not saved")));
    EXPECT_THAT(Restart().Saved(), SizeIs(500));
}

TEST_F(SaveFileTest, EachDamagedFileIsKeptAsideAndTheGameStartsAfresh) {
    SavedGame();
    const std::string good = ReadWholeFile(m_file);
    // Three kinds of damage: no database at all, a file cut in half, and one of full size with 200
    // bytes overwritten near its end, which an inspection of the header alone would miss.
    const std::string damaged[] = {"not a save file at all", good.substr(0, good.size() / 2),
                                   std::string(good).replace(good.size() - 4096, 200, 200, 'x')};
    for (const std::string& bytes : damaged) {
        m_folder.Write("save.db", bytes);
        Preferences preferences = Restart();
        EXPECT_THAT(preferences.Saved(), IsEmpty());
        EXPECT_EQ(preferences.HowOpened(), Preferences::Opening::KeptAside);
        EXPECT_THAT(m_log.TakeNotes(), ElementsAre(HasSubstr("save.db.damaged-")));
        EXPECT_TRUE(preferences.Flush());
    }
    int number = 0;
    for (const std::string& bytes : damaged) {
        // The copies are numbered from 1 in the order of the damage, so a later one does not
        // replace an earlier one.
        EXPECT_EQ(ReadWholeFile(m_file.string() + ".damaged-" + std::to_string(++number)), bytes);
    }
}

TEST_F(SaveFileTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
    const ServiceOptions options{.m_profile = m_folder.Path()};
    {
        ProfileLock firstCopy;
        ASSERT_TRUE(firstCopy.Acquire(m_folder.Path()));
        SavedGame();
        // The lock also refuses a second holder within the same process. It is released when
        // firstCopy goes at the end of this block, and the same call then succeeds.
        EXPECT_THAT([&] { OpenServices(options); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    OpenServices(options);
    Preferences::Instance().Load(KeysOnDisk());
    EXPECT_THAT(Preferences::Instance().Saved(), SizeIs(500));
}

TEST_F(SaveFileTest, ASaveHeldByAnotherProgramIsLeftAloneByTheBoardsToo) {
    SavedGame();
    Ranking ranking;
    ranking.Open(m_file);
    ASSERT_TRUE(ranking.Submit(0, 50, 1));
    const auto scoresOnDisk = [&] { return Database(m_file).Run("SELECT board, score, time FROM scores"); };
    const std::vector<Database::Row> scores = scoresOnDisk();

    Database holder(m_file);
    // An exclusive transaction in rollback mode also keeps readers out, so the services cannot
    // read the file while they open.
    holder.Run("BEGIN EXCLUSIVE");
    OpenServices({.m_profile = m_folder.Path()});
    // The lock is gone before anything is written, so the refusals below come from how the file
    // was opened and not from the lock.
    holder.Run("COMMIT");
    EXPECT_EQ(Preferences::Instance().HowOpened(), Preferences::Opening::LeftUnread);
    EXPECT_FALSE(Ranking::Instance().Submit(0, 100, 2));
    // Only the new score is listed. The 50 on disk was never read, and the last check shows that
    // it is still there.
    EXPECT_THAT(Ranking::Instance().Top(0, 10), ElementsAre(FieldsAre(0, 1, 100, 2)));
    EXPECT_FALSE(Preferences::Instance().Flush());
    EXPECT_THAT(m_log.TakeErrors(),
                ElementsAre(HasSubstr("Cannot read"), HasSubstr("score is not saved"), HasSubstr("Not saved")));
    EXPECT_EQ(scoresOnDisk(), scores);
    EXPECT_THAT(Restart().Saved(), SizeIs(500));
}

TEST_F(SaveFileTest, BoardsRankSeparatelyWithTiesToTheEarlierAndOutliveAReset) {
    Ranking ranking;
    ranking.Open(m_file);
    int time = 0;
    for (const auto& [board, score] : {std::pair{1, 300}, {2, 900}, {1, 100}, {1, 500}, {1, 300}}) {
        ASSERT_TRUE(ranking.Submit(board, score, ++time));
    }
    // The fields are board, rank, score and time. The fifth entry ties with the first at 300 and
    // came later, so it ranks third behind 500 and the earlier 300.
    EXPECT_THAT(ranking.Latest(), Optional(FieldsAre(1, 3, 300, 5)));
    ASSERT_TRUE(Restart().Flush());

    ranking.Open(m_file);
    // Board 1 holds four scores, so a list of three drops the 100, and the 900 of board 2 does not
    // show up.
    EXPECT_THAT(ranking.Top(1, 3),
                ElementsAre(FieldsAre(1, 1, 500, 4), FieldsAre(1, 2, 300, 1), FieldsAre(1, 3, 300, 5)));
}

TEST_F(SaveFileTest, AFailedPictureWriteKeepsTheEarlierPicture) {
    const fs::path picture = m_file.parent_path() / "cache/share/picture.png";
    // The folders cache/share do not exist yet, so the free space has to be found for a path that
    // is still to be created.
    EXPECT_GT(FreeBytes(picture), 0);
    ASSERT_TRUE(ReplaceFile(picture, std::vector<std::uint8_t>(3, 'a')));
    const bool isWritten = (FullDisk(10), ReplaceFile(picture, std::vector<std::uint8_t>(100, 'b')));
    EXPECT_FALSE(isWritten);
    EXPECT_THAT(m_log.TakeErrors(), SizeIs(1));
    EXPECT_EQ(ReadWholeFile(picture), "aaa");

    // The form that runs off the game's thread tells what went wrong instead of logging it.
    const std::error_code error = (FullDisk(10), ReplaceFileQuietly(picture, std::vector<std::uint8_t>(100, 'b')));
    EXPECT_TRUE(error);
    EXPECT_THAT(m_log.TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(ReadWholeFile(picture), "aaa");
}

}  // namespace
