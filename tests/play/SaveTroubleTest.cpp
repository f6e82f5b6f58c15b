/*
 * Makes saving or loading fail in a real profile folder and checks what the player is told and
 * what stays on the disk. The first tests break the write, by a file size limit or by a folder
 * without write permission, and compare the saved credit before and after. The last one quits the
 * game, spoils the file and launches again, once for each kind of damage. Limits, permissions and
 * the user id belong to the process or the profile, so the helpers put them back before they
 * return.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/data/Yaml.h"
#include "engine/services/Database.h"
#include "framework/localization/KVO_Localize.h"
#include "support/PlayTest.h"

namespace {

namespace fs = std::filesystem;

/// Runs the action while no file can grow.
void OnAFullDisk(const std::function<void()>& a_action) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 0. The hard limit stays as it was, because a process without
    // privileges could not raise it again afterwards.
    const rlimit full{0, limit.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write returns an error instead, so this must come before the limit is set and be
    // undone after it is lifted.
    const sighandler_t handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    a_action();
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, handler);
}

bool SaveOnAFullDisk() {
    bool isSaved = true;
    OnAFullDisk([&] { isSaved = KVO_System::UserData()->Save(true); });
    return isSaved;
}

/// Runs the save in a profile that cannot be written, as another user, so that it binds a test run as root too.
bool SaveInAReadOnlyProfile(const fs::path& a_profile) {
    constexpr uid_t kNobody = 65534;
    fs::permissions(a_profile,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root is not bound by permission bits, so a root run changes its effective user for the save.
    // That user is neither owner nor group here, which is why the folder stays readable for
    // others.
    const bool isOtherUser = getuid() != 0 || seteuid(kNobody) == 0;
    const bool isSaved = KVO_System::UserData()->Save(true);
    // seteuid leaves the real user id alone, so getuid still tells a root run, and the effective
    // id can be set back to 0.
    if (getuid() == 0) {
        EXPECT_EQ(seteuid(0), 0);
    }
    fs::permissions(a_profile, fs::perms::owner_all);
    EXPECT_TRUE(isOtherUser);
    return isSaved;
}

class SaveTroubleTest : public PlayTest {};

TEST_F(SaveTroubleTest, AFailedSaveTellsThePlayerAndTheLastSaveStaysUntilTheNextOneWorks) {
    const fs::path profile = m_game.Profile();
    const std::function<bool()> troubles[] = {SaveOnAFullDisk, [&] { return SaveInAReadOnlyProfile(profile); }};
    Enter("Home");
    for (const auto& saveInTrouble : troubles) {
        m_game.Command("AddCredit 10");
        ASSERT_TRUE(KVO_System::UserData()->Save(true));
        const int saved = Saved("PRM_INT_GAMEMONEY");
        // Gives the notice of the save that worked time to go, as the word "Saved" must not be on
        // the screen further down.
        m_game.Wait(3);

        m_game.Command("AddCredit 5");
        EXPECT_FALSE(saveInTrouble());
        EXPECT_THAT(m_game.Logged().TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot save")));
        m_game.Wait(0.3);
        EXPECT_TRUE(m_game.Shows("Could not save"));
        EXPECT_FALSE(m_game.Shows("Saved"));
        // If 10 was on the disk, it must still be 10 after the failure, and 15 once the next save
        // works: the 5 stay in memory meanwhile.
        EXPECT_EQ(Saved("PRM_INT_GAMEMONEY"), saved);
        ASSERT_TRUE(KVO_System::UserData()->Save(true));
        EXPECT_EQ(Saved("PRM_INT_GAMEMONEY"), saved + 5);
    }
}

TEST_F(SaveTroubleTest, ASaveThatDoesNotWaitForTheDiskTellsThePlayerWhatItCameToOnceItEnds) {
    Enter("Home");
    m_game.Command("AddCredit 10");
    ASSERT_TRUE(KVO_System::UserData()->Save(false));
    const int saved = Saved("PRM_INT_GAMEMONEY");

    m_game.Command("AddCredit 5");
    OnAFullDisk([] {
        KVO_System::UserData()->SaveLater(true);
        // The write must end while the limit still holds. Without this wait it could run after the
        // disk has room again and succeed.
        engine::Preferences::Instance().WaitForWrites();
    });
    // The outcome is looked for on the screen only after some frames have run.
    m_game.Wait(0.3);
    EXPECT_THAT(m_game.Logged().TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot save")));
    EXPECT_TRUE(m_game.Shows("Could not save"));
    EXPECT_FALSE(m_game.Shows("Saved"));
    EXPECT_EQ(Saved("PRM_INT_GAMEMONEY"), saved);

    m_game.Wait(3);
    KVO_System::UserData()->SaveLater(true);
    engine::Preferences::Instance().WaitForWrites();
    m_game.Wait(0.3);
    EXPECT_TRUE(m_game.Shows("Saved"));
    EXPECT_EQ(Saved("PRM_INT_GAMEMONEY"), saved + 5);
}

/// A save spoilt between two runs, and what the next run must tell the player about it.
struct SpoiltSave {
    const char* m_name;
    std::function<void(const fs::path&)> m_spoil;
    const char* m_messageKey;
    /// For a save that is read: what the game made of it.
    std::function<void()> m_check = [] {};
};

/// Writes as another program could, what the game itself never writes.
void Overwrite(const fs::path& a_file, const char* a_key, const char* a_sqlValue) {
    // The value goes into the statement as SQL text, so that a blob or a number of any size can be
    // written. Only the key is bound, so the value must be a valid SQL literal.
    engine::Database(a_file).Run(fmt::format("UPDATE preferences SET value = {} WHERE key = ?", a_sqlValue).c_str(),
                                 {a_key});
}

TEST_F(SaveTroubleTest, ASaveThatCannotBeUsedAsFoundIsExplainedOnceOnTheFirstScreenAndKept) {
    const fs::path file = fs::path(m_game.Profile()) / "save.db";
    const SpoiltSave spoilt[] = {
        {"damaged", [](const fs::path& a_file) { std::ofstream(a_file) << "not a save file at all"; },
         "TXT_SAVE_TROUBLE_KEPT_ASIDE"},
        {"odd values",
         [](const fs::path& a_file) {
             engine::Preferences preferences;
             preferences.Open(a_file);
             preferences.SetInt("PRM_INT_STAMINA", -40);
             // Text under a key that is read as a number, which must come out as 0.
             preferences.SetString("PRM_INT_GAMEMONEY", "lots");
             ASSERT_TRUE(preferences.Flush());
         },
         "TXT_SAVE_TROUBLE_MENDED",
         [] {
             EXPECT_GE(Value("PRM_INT_STAMINA"), 0);
             EXPECT_EQ(Value("PRM_INT_GAMEMONEY"), 0);
         }},
        {"a blob",
         [](const fs::path& a_file) {
             Overwrite(a_file, "PRM_INT_GAMEMONEY", "x'00ff'");
             Overwrite(a_file, "PRM_INT_STAMINA", "7");
             // SQLite holds a blob and a text with the same bytes for different values, so this
             // adds a second row beside the real key. The 7 of the text key has to win over the 5.
             engine::Database(a_file).Run("INSERT INTO preferences VALUES (CAST('PRM_INT_STAMINA' AS BLOB), 5)");
         },
         "TXT_SAVE_TROUBLE_MENDED",
         [] {
             EXPECT_EQ(Value("PRM_INT_GAMEMONEY"), 0);
             EXPECT_EQ(Value("PRM_INT_STAMINA"), 7);
         }},
        {"numbers beyond 32 bits and beyond a float",
         [](const fs::path& a_file) {
             // This is 2 to the power of 40, whose lower 32 bits are all 0. Cutting it down to 32
             // bits would give 0, while the check asks for the maximum.
             Overwrite(a_file, "PRM_INT_GAMEMONEY", "1099511627776");
             Overwrite(a_file, "PRM_INT_STAMINA", "-1099511627776");
             Overwrite(a_file, "PRM_FLAG_IS_DISP_FPS", "8589934592");
             Overwrite(a_file, "PRM_INV_1_ITEMCOUNT", "1099511627776");
             Overwrite(a_file, "PRM_FLT_BGM_VOLUME", "1e300");
             Overwrite(a_file, "PRM_FLT_SE_VOLUME", "-1e300");
         },
         "TXT_SAVE_TROUBLE_MENDED",
         [] {
             KVO_UserDataManager& store = *KVO_System::UserData();
             EXPECT_EQ(Value("PRM_INT_GAMEMONEY"), store.GetInt("PRM_INT_GAMEMONEY")->GetMaxValue());
             EXPECT_EQ(Value("PRM_INT_STAMINA"), store.GetInt("PRM_INT_STAMINA")->GetMinValue());
             EXPECT_EQ(store.GetFlag("PRM_FLAG_IS_DISP_FPS")->GetValueInt(), INT32_MAX);
             EXPECT_EQ(store.GetInventory(1)->GetCount(), store.GetInventory(1)->GetMaxCount());
             EXPECT_EQ(store.GetBGMVolume(), 1);
             EXPECT_EQ(store.GetSEVolume(), 0);
         }},
        {"unreadable",
         [](const fs::path& a_file) {
             fs::remove(a_file);
             // A folder in place of the file cannot be opened as a database, whatever user runs
             // the test.
             fs::create_directory(a_file);
         },
         "TXT_SAVE_TROUBLE_LEFT_UNREAD"},
    };
    for (const SpoiltSave& save : spoilt) {
        SCOPED_TRACE(save.m_name);
        m_game.Command("AddCredit 10");
        ASSERT_TRUE(KVO_System::UserData()->Save(false));
        // The game has to be closed before its file is touched, and the spoilt file is what the
        // relaunch then finds.
        m_game.Quit();
        save.m_spoil(file);
        // Read after the damage, to compare with the copy that is set aside. A folder has no bytes
        // to read.
        const std::string spoiltBytes = fs::is_regular_file(file) ? engine::ReadWholeFile(file) : "";
        m_game.Relaunch();

        // Looked up at each call, because the texts can be asked for only once the relaunched
        // system exists. The wait below tests for that first.
        const auto message = [&] { return KVO_System::Localize()->GetText(save.m_messageKey); };
        m_game.WaitUntil([&] { return KVO_System::Exists() && m_game.Shows(message()); }, "the message");
        EXPECT_EQ(KVO_System::SceneManager()->GetActiveSceneName(), "Logo");
        m_game.TapWhenReady("Yes");
        m_game.WaitScene("Soruna");
        // Once a run: a second pass through the first screen goes straight on.
        m_game.Command("GotoScene Logo");
        m_game.WaitScene("Soruna");
        EXPECT_FALSE(m_game.Shows(message()));

        if (save.m_messageKey == std::string_view("TXT_SAVE_TROUBLE_KEPT_ASIDE")) {
            EXPECT_EQ(engine::ReadWholeFile(file.string() + ".damaged-1"), spoiltBytes);
        } else if (save.m_messageKey == std::string_view("TXT_SAVE_TROUBLE_LEFT_UNREAD")) {
            EXPECT_TRUE(fs::is_directory(file));
            m_game.Quit();
            EXPECT_THAT(m_game.Logged().TakeErrors(), testing::Contains(testing::HasSubstr("Cannot read")));
            // The folder would stand in the way of the next save, so it is removed while the game
            // is closed.
            fs::remove_all(file);
            m_game.Relaunch();
        } else {
            save.m_check();
        }
        m_game.Logged().TakeNotes();
        Boot();
    }
}

}  // namespace
