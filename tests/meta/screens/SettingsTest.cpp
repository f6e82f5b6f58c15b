/*
 * Moves the sliders and switches of the settings screen and checks that they take effect, are
 * saved and survive a relaunch. EnterFrom matters because the scene one comes from decides what is
 * offered: erasing cannot be tapped when coming from Home, but can from Title. Most settings are
 * read back through the text beside their row.
 */
#include "support/ScreenTest.h"
#include "ui/shared/KVO_UISpawnObject.h"

namespace {

class SettingsTest : public ScreenTest {
protected:
    // Goes through a scene first and then asks for Option by command, so that the screen knows
    // where it was opened from.
    void EnterFrom(const std::string& a_scene) {
        Enter(a_scene);
        m_game.Command("NextScene Option");
        m_game.WaitScene("Option");
    }
    static bool ShowsFrameRate() { return KVO_System::UICommon()->FPSWindowBase()->GetNode()->IsActive(); }
};

TEST_F(SettingsTest, SettingsTakeEffectAndLast) {
    EnterFrom("Home");
    EXPECT_FALSE(m_game.CanTap("Erase"));
    Slide("Music", 0.25f);
    Slide("Sounds", 0);
    Slide("MessageSpeed", 1);
    Slide("GameSpeed", 0.5f);
    Slide("Smoothness", 0);
    Tap("ShowFrameRate/On");
    Tap("SpeedButton/On");
    Slide("Resolution", 0);
    // The lowest step is 30 percent, and 30 percent of 750 is 225. The text changes at once, but
    // the screen itself only on leaving or with Apply.
    EXPECT_EQ(TextAt("Pixels"), "225 × 400");
    EXPECT_EQ(Screen::Resolution().x, 750) << "not before it is applied";
    // Unlike the resolution, the frame rate follows its slider immediately.
    EXPECT_NEAR(m_game.FrameSeconds(), 1.0 / 30, 1e-6);
    GoBackTo("Home");
    EXPECT_EQ(Screen::Resolution().x, 225);
    // The middle of the slider is saved as 1 and reads as ×1.5 after the relaunch.
    EXPECT_EQ(Saved("PRM_INT_GAME_SPEED"), 1);

    Relaunch();
    EnterFrom("Home");
    for (const auto& [row, value] : {std::pair{"Music", "25"},
                                     {"Sounds", "0"},
                                     {"MessageSpeed", "Fast"},
                                     {"GameSpeed", "×1.5"},
                                     {"Smoothness", "30 fps"},
                                     {"Resolution", "30%"}}) {
        EXPECT_EQ(TextAt(std::string(row) + "/Value"), value);
    }
    EXPECT_EQ(Screen::Resolution().x, 225);
    EXPECT_TRUE(ShowsFrameRate() && m_game.CanTap("ShowFrameRate/On/Chosen") && m_game.CanTap("SpeedButton/On/Chosen"));
}

TEST_F(SettingsTest, EveryStepReadsAsARoundNumberAndAnIdleVisitSavesNothing) {
    EnterFrom("Home");
    const auto before = Preferences::Instance().Saved();
    GoBackTo("Home");
    EXPECT_EQ(Preferences::Instance().Saved(), before);

    EnterFrom("Home");
    for (int step = 0; step <= 7; ++step) {
        // Eight steps run from 30 to 100 percent. Step 3 sends 3 / 7, about 0.43, and must read
        // 60%, so the slider has to settle on the nearest step.
        Slide("Resolution", step / 7.0f);
        EXPECT_EQ(TextAt("Resolution/Value"), std::to_string(30 + 10 * step) + "%");
    }
    for (int step = 0; step <= 20; ++step) {
        // Here 21 steps lie 5 apart: step 7 sends 0.35 and must read 35.
        Slide("Music", step / 20.0f);
        EXPECT_EQ(TextAt("Music/Value"), std::to_string(5 * step));
    }
}

TEST_F(SettingsTest, ErasingAsksTwiceAndLeavesNothingOfTheOldProfile) {
    Data().AddGameMoney(500);
    Item("COSTUME_1").SetCount(1);
    m_game.Command("SetString PRM_STR_WARED_COSTUME PRM_INV_COSTUME_1");
    EnterFrom("Title");
    Tap("ShowFrameRate/On");
    Slide("Resolution", 0);
    // Applies the low resolution before erasing; otherwise the 750 expected at the end would prove
    // nothing.
    Tap("Apply");
    Tap("Erase");
    // Refuses once at the first question and once at the second. Both times the money and the
    // costume must remain.
    Answer(kNo);
    Tap("Erase");
    Answer(kYes);
    Answer(kNo);
    EXPECT_EQ(Data().GetGameMoney(), 500);
    ASSERT_TRUE(TheWorld().FindNode("CHR_COSTUME_1"));

    Tap("Erase");
    // Three answers of Yes carry the erasing through, after which the game is back at the Logo
    // scene.
    for (int question = 0; question < 3; ++question) Answer(kYes);
    EXPECT_EQ(KVO_System::SceneManager()->GetActiveSceneName(), "Logo");
    EXPECT_EQ(Saved("PRM_INT_GAMEMONEY"), 0);
    EXPECT_EQ(Saved("PRM_INV_101_ITEMCOUNT"), 0);
    EXPECT_FALSE(TheWorld().FindNode("CHR_COSTUME_1") || ShowsFrameRate());
    EXPECT_EQ(Screen::Resolution().x, 750);
    Enter("Shop");
    EXPECT_EQ(TextAt("ItemName"), "Sunny Raincoat");
}

}  // namespace
