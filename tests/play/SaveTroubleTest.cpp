#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "support/PlayTest.h"

namespace {

namespace fs = std::filesystem;

/// Runs the save while no file can grow.
bool SaveOnAFullDisk() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{0, limit.rlim_max};
    const sighandler_t handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool isSaved = KVO_System::UserData()->Save(true);
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, handler);
    return isSaved;
}

/// Runs the save in a profile that cannot be written, as another user, so that it binds a test run as root too.
bool SaveInAReadOnlyProfile(const fs::path& a_profile) {
    constexpr uid_t kNobody = 65534;
    fs::permissions(a_profile,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    const bool isOtherUser = getuid() != 0 || seteuid(kNobody) == 0;
    const bool isSaved = KVO_System::UserData()->Save(true);
    if (getuid() == 0) EXPECT_EQ(seteuid(0), 0);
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
        m_game.Wait(3);

        m_game.Command("AddCredit 5");
        EXPECT_FALSE(saveInTrouble());
        EXPECT_THAT(m_game.Logged().TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot save")));
        m_game.Wait(0.3);
        EXPECT_TRUE(m_game.Shows("Could not save"));
        EXPECT_FALSE(m_game.Shows("Saved"));
        EXPECT_EQ(Saved("PRM_INT_GAMEMONEY"), saved);
        ASSERT_TRUE(KVO_System::UserData()->Save(true));
        EXPECT_EQ(Saved("PRM_INT_GAMEMONEY"), saved + 5);
    }
}

}  // namespace
