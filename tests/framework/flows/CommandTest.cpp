/*
 * Feeds text commands to the global command object, from the home scene, and checks what they do
 * to the preferences, the clock, the screen, the desktop and the scenario. Commands change user
 * data in memory, and a save carries those changes into Preferences, so the tests that compare
 * saved values save first. Commands().Exec is used where the return value matters, and
 * m_game.Command where only the effect does. Two tests go past the text commands and call the flag
 * conditions directly.
 */
#include <filesystem>
#include <fstream>

#include "engine/graphics/Material.h"
#include "engine/services/Desktop.h"
#include "engine/services/Folders.h"
#include "framework/flows/FlowTest.h"
#include "framework/localization/KVO_Localize.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_CharaManager.h"
#include "meta/scenario/KVO_ScenarioManager.h"

using testing::ElementsAre;

namespace {

class CommandTest : public FlowTest {
protected:
    // Saves first, so that the snapshot holds what is in memory now and not what some earlier save
    // left there. It is returned by value, so a caller can keep it and compare it with the state
    // after a later command.
    static Preferences::Values SaveNow() {
        Data().Save(false);
        return Preferences::Instance().Saved();
    }
};

// The rows share one game and build on each other, so their order matters. Money goes to 40,
// AddCredit 2 makes it 42, and -3 is then held at 0. The flag is switched on before it is switched
// off, and AutoSave 2 comes before AutoSave 1, so that both rows of a pair have something to
// change.
TEST_F(CommandTest, SetsSavedEntriesInMemoryOnly) {
    const struct {
        const char* m_command;
        const char* m_key;
        Preferences::Value m_value;
    } cases[] = {
        {"SetInt PRM_INT_GAMEMONEY +40", "PRM_INT_GAMEMONEY", 40},
        {"AddCredit 2", "PRM_INT_GAMEMONEY", 42},
        {"SetInt PRM_INT_GAMEMONEY -3", "PRM_INT_GAMEMONEY", 0},
        {"MaxInt PRM_INT_ADCOUNTER", "PRM_INT_ADCOUNTER", 99},
        {"AddExp 100000", "PRM_INT_USERRANK", 2},
        {"SetFloat PRM_FLT_BGM_VOLUME 0.25", "PRM_FLT_BGM_VOLUME", 0.25f},
        {"MaxFloat PRM_FLT_BGM_VOLUME", "PRM_FLT_BGM_VOLUME", 1.0f},
        {"SetString PRM_STR_VERSION_INFO 9.9 ignored", "PRM_STR_VERSION_INFO", "9.9"},
        {"SetFlag PRM_FLAG_IS_DISP_FPS TRUE", "PRM_FLAG_IS_DISP_FPS", 255},
        {"SetFlag PRM_FLAG_IS_DISP_FPS false", "PRM_FLAG_IS_DISP_FPS", 0},
        {"SetDate PRM_DATE_LASTSHUTDOWN -5000000000", "PRM_DATE_LASTSHUTDOWN", "-5000000000"},
        {"SetInventory PRM_INV_DRESSING_TEST 8", "PRM_INV_1_ITEMCOUNT", 8},
        {"MaxInventory PRM_INV_DRESSING_TEST 0", "PRM_INV_1_ITEMCOUNT", 99},
        {"FullInventory", "PRM_INV_11_ISGET", 1},
        {"AutoSave 2", "PRM_FLAG_IS_AUTOSAVE", 0},
        {"AutoSave 1", "PRM_FLAG_IS_AUTOSAVE", 255},
        {"SilhouetteColor 1 0.5 0", "PRM_FLT_SILHOUETTE_GREEN", 0.5f},
        {"CompleteDailyMission", "PRM_INT_DAILYMISSION_ACHIEVED_1", Data().GetDailyMission(1)->m_count},
        {"ReleaseFlagCondition", "PRM_FLAG_IS_TRIAL_DIF_902", 255},
        {"CheckFlagCondition", "PRM_INT_REST_COUNT", 7},
        {"Language FR", "Language", 5},
        {"Language 7", "Language", 7},
    };
    for (const auto& row : cases) {
        const Preferences::Values before = SaveNow();
        ASSERT_TRUE(Commands().Exec(row.m_command));
        // The command has run but nothing has been saved since the snapshot, so a difference here
        // means that the command wrote to the preferences itself.
        EXPECT_TRUE(Preferences::Instance().Saved() == before) << row.m_command;
        // Guards against a row that would pass without doing anything: the expected value must not
        // be there already. AddCredit 2, for instance, starts from 40 and is expected to end at
        // 42.
        EXPECT_NE(before.at(row.m_key), row.m_value) << row.m_command;
        Commands().Exec("Save");
        EXPECT_EQ(Preferences::Instance().Saved().at(row.m_key), row.m_value) << row.m_command;
    }
}

// Two kinds of bad input are told apart. An unknown command name makes Exec return false, and
// names are matched exactly, so a leading space or a small first letter is enough to miss. A known
// name with unusable arguments returns true and must still change nothing.
TEST_F(CommandTest, BadInputChangesNothing) {
    const Preferences::Values before = SaveNow();
    for (const char* text : {"", "  ", " Save", "save", "Dance 1"}) EXPECT_FALSE(Commands().Exec(text)) << text;
    // Arguments are as strict as names: a second space before the number, a fraction for an
    // integer, a number too large for an int and trailing letters are all refused. So is a key of
    // the wrong kind, as when SetInt is given a flag.
    for (const char* text : {"SetInt PRM_INT_GAMEMONEY",
                             "SetInt PRM_INT_GAMEMONEY 1.5",
                             "SetInt PRM_INT_GAMEMONEY  5",
                             "SetInt PRM_INT_GAMEMONEY 99999999999",
                             "SetInt PRM_FLAG_IS_DISP_FPS 1",
                             "MaxInt Nothing",
                             "MaxFloat Nothing",
                             "SetFloat PRM_FLT_SE_VOLUME nan",
                             "SetFloat PRM_FLT_SE_VOLUME inf",
                             "SetFlag PRM_FLAG_IS_DISP_FPS 1",
                             "SetDate PRM_DATE_LASTSHUTDOWN soon",
                             "SetInventory Nothing 1",
                             "MaxInventory PRM_INV_DRESSING_TEST",
                             "MaxInventory PRM_INV_DRESSING_TEST all",
                             "SilhouetteColor 1 1 blue",
                             "AutoSave no",
                             "AddCredit 5x",
                             "AddExp",
                             "Language Elvish",
                             "GameStart velkor",
                             "Scenario x",
                             "GotoScene",
                             "Slomo -1",
                             "Slomo inf",
                             "Resolution 0",
                             "Resolution nan",
                             "FrameRate 2",
                             "FrameRate -1",
                             "CureStamina",
                             "SubStamina 5",
                             "OpenRankChanger"}) {
        EXPECT_TRUE(Commands().Exec(text)) << text;
        // Saves again before comparing, so that a change made only in memory shows up as well.
        EXPECT_TRUE(SaveNow() == before) << text;
    }
    // The time scale, frame rate, resolution, collision block and scene change are not covered by
    // the comparison of saved entries, so they are checked on their own after the whole list has
    // run.
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(Clock::TargetFrameRate(), 60);
    EXPECT_EQ(Screen::Resolution(), Vec2i(750, 1334));
    EXPECT_FALSE(IsBlocked() || Scenes().IsBusy());
}

TEST_F(CommandTest, SavedResolutionAndFrameRateApplyAtLaunch) {
    m_game.Command("SetFloat PRM_FLT_RESOLUTION 0.5");
    m_game.Command("SetInt PRM_INT_FPS_INDEX 0");
    // The entries are set as plain values, without the Resolution and FrameRate commands, so it is
    // the new launch that has to read them back and apply them. Half of 750 x 1334 gives 375 x
    // 667, and index 0 gives 30 frames a second.
    m_game.Relaunch();
    Boot();
    EXPECT_EQ(Screen::Resolution(), Vec2i(375, 667));
    EXPECT_EQ(Clock::TargetFrameRate(), 30);
    // A factor above 1 is held at full size: 1.5 gives 750 x 1334, not 1125 x 2001.
    m_game.Command("Resolution 1.5");
    m_game.Command("FrameRate 1");
    EXPECT_EQ(Screen::Resolution(), Vec2i(750, 1334));
    EXPECT_EQ(Clock::TargetFrameRate(), 60);
}

TEST_F(CommandTest, PicturesAndLinksReachTheDesktop) {
    const std::filesystem::path shareFolder = Folders::Instance().m_cache / "ShareImage";
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    std::filesystem::create_directories(Folders::Instance().m_cache);
    // A plain file under the folder's name keeps the folder from being created, so the write has
    // to fail and report it by returning false.
    std::ofstream(shareFolder) << "a file in the folder's way";
    EXPECT_FALSE(Commands().WriteShareTexture(bytes));
    // Takes the errors logged so far, so that the count of one further down belongs to the failed
    // screenshot alone.
    m_game.Logged().TakeErrors();
    std::filesystem::remove(shareFolder);
    EXPECT_TRUE(Commands().WriteShareTexture(bytes));

    m_game.Command("Share");
    m_game.Command("OpenURL https://example.org");
    // The picture comes from the WriteShareTexture call above. The list keeps the order of the
    // commands, with the shared file before the link.
    EXPECT_THAT(Desktop::Instance().Opened(),
                ElementsAre((shareFolder / "TempImage.png").string(), "https://example.org"));

    m_game.Command("ScreenShot");
    // Takes whichever entry the folder yields first, which works because the new screenshot is
    // expected to be alone in it.
    const std::filesystem::path picture = *std::filesystem::directory_iterator(Folders::Instance().m_pictures);
    EXPECT_THAT(picture.filename().string(), testing::MatchesRegex("[0-9]{14}\\.png"));
    EXPECT_TRUE(Image::LoadPng(picture));

    // With the pictures folder out of reach, the picture goes to the profile.
    std::filesystem::remove_all(Folders::Instance().m_pictures);
    std::ofstream(Folders::Instance().m_pictures) << "a file in the folder's way";
    m_game.Command("ScreenShot");
    m_game.RunFrames();
    EXPECT_EQ(m_game.Logged().TakeErrors().size(), 1);
    std::vector<std::string> kept;
    // The profile folder can hold files of other kinds, so only the pictures are collected.
    for (const auto& entry : std::filesystem::directory_iterator(Folders::Instance().m_profile)) {
        if (entry.path().extension() == ".png") kept.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(kept, ElementsAre(testing::MatchesRegex("[0-9]{14}\\.png")));
}

// An argument that is no number leaves the mask off, and 1 switches it on. The colour was given
// earlier by a separate command with three components, and the material receives it with an alpha
// of 1.
TEST_F(CommandTest, TheSilhouetteTakesTheSavedColour) {
    const Material& mask = *KVO_System::CharaManager()->GetNode()->GetBelow<Material>();
    m_game.Command("SilhouetteColor 1 0 0");
    m_game.Command("Silhouette word");
    EXPECT_EQ(mask.GetFloat("_MaskOn"), 0);
    m_game.Command("Silhouette 1");
    EXPECT_EQ(mask.GetFloat("_MaskOn"), 1);
    EXPECT_EQ(mask.GetColor("_MaskColor"), (Color{1, 0, 0, 1}));
}

TEST_F(CommandTest, AScenarioPlaysUntilItIsSkipped) {
    m_game.Command("Scenario 9001");
    m_game.WaitUntil([&] { return m_game.Shows("Off we go"); }, "the line", 3);
    m_game.Command("SkipScenario");
    m_game.WaitUntil([] { return !KVO_System::ScenarioManager()->IsNotClose(); }, "its end", 1);
}

// At the starting rank both "GreaterThan 1" and "LessThan 1" hold, so the two comparisons include
// equality. A flag that is on counts as 1 here, although it is saved as 255. An inventory name is
// compared with the name of the worn costume, where only Equal and NotEqual can hold. An unknown
// name fails even NotEqual.
TEST_F(CommandTest, ConditionsCompareInclusively) {
    using enum KVO_Define_FlagCondition;
    const struct {
        const char* m_left;
        KVO_Define_FlagCondition m_comparison;
        const char* m_right;
        bool m_holds;
    } cases[] = {
        {"PRM_INT_USERRANK", GreaterThan, "1", true},
        {"PRM_INT_USERRANK", GreaterThan, "2", false},
        {"PRM_INT_USERRANK", LessThan, "1", true},
        {"PRM_INT_USERRANK", LessThan, "0", false},
        {"PRM_FLAG_IS_AUTOSAVE", Equal, "1", true},
        {"Nothing", NotEqual, "0", false},
        {"PRM_INV_COSTUME_0", Equal, "PRM_STR_WARED_COSTUME", true},
        {"PRM_INV_GRASS_0", NotEqual, "PRM_STR_WARED_COSTUME", true},
        {"PRM_INV_COSTUME_0", GreaterThan, "PRM_STR_WARED_COSTUME", false},
        {"PRM_INV_NOTHING", NotEqual, "PRM_STR_WARED_COSTUME", false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(Commands().IsFlagCondition(row.m_left, row.m_right, row.m_comparison), row.m_holds)
            << row.m_left << " " << EnumName(row.m_comparison) << " " << row.m_right;
    }
}

TEST_F(CommandTest, ConditionsApplyFlagsThenCountersInOnePassEach) {
    const auto check = [] {
        std::vector<std::string> names;
        for (const auto* row : Commands().CheckFlagCondition()) names.push_back(row->m_name);
        return names;
    };
    // Uses up whatever is already due in a new game, so that the later lists show only what the
    // change to the clear flag brings about.
    check();
    Data().GetFlag("PRM_FLAG_IS_TRIAL_CLEAR_901")->SetValueInt(2);
    // The flag is listed before the counter. What this pass changes can make a further row due,
    // and that row waits for the next call. A third call finds nothing left, so rows already
    // applied are not reported again.
    EXPECT_THAT(check(), ElementsAre("PRM_FLAG_IS_TRIAL_DIF_902", "PRM_INT_REST_COUNT"));
    EXPECT_THAT(check(), ElementsAre("PRM_FLAG_IS_LOCAL_PUSH"));
    EXPECT_THAT(check(), ElementsAre());
}

}  // namespace
