/*
 * Opens, answers and closes the battle's pop-ups by tapping named buttons, and now and then calls
 * a pop-up directly to send input that a tap could not deliver at that moment. TapAndSettle lets a
 * pop-up finish moving before the next step, whereas a plain Tap or RunFrames leaves it in motion
 * on purpose. Besides the pop-ups, the tests read what these change elsewhere: the pause, the
 * saved preferences, the screen's resolution and the links handed to the desktop.
 */
#include <gmock/gmock.h>

#include "battle/screens/ScreensTest.h"
#include "battle/system/LQM_TimeManager.h"
#include "battle/ui/UIOtherPopup.h"
#include "battle/ui/UIPausePopup.h"
#include "battle/ui/UISettingPopup.h"
#include "engine/graphics/Screen.h"
#include "engine/services/Desktop.h"
#include "engine/widgets/Slider.h"

using LQM::OmbristSystem;

namespace {

class BattlePopups : public ScreensTest {
protected:
    // Asks the time manager instead of the pause pop-up, so a pause that outlives its pop-up is
    // noticed.
    static bool IsPaused() {
        return OmbristSystem::Instance()->TimeManager()->IsInForce(LQM::LQM_TimeManager::ControlType::PauseMenu);
    }
};

TEST_F(BattlePopups, TakeOneAnswerAndNoneWhileTheyMove) {
    UIPopup& popup = *KVO_System::UISettingPopup();
    m_game.TapWhenReady("Doors/Settings");
    m_game.RunFrames(4);
    // The pop-up is still opening after four frames. The direct call goes past the button, so the
    // pop-up itself has to ignore this answer and stay open.
    popup.OnDecideButton();
    m_game.Wait(1);
    ASSERT_TRUE(popup.IsActive());
    EXPECT_FALSE(m_game.CanTap("Start"));

    m_game.Tap("BattleSettingPopup/Ok");
    // The cancel arrives while the pop-up is closing from Ok. The first answer must stand, hence
    // IsDecide() stays true.
    popup.OnCancelButton();
    m_game.Wait(0.5);
    EXPECT_FALSE(popup.IsActive());
    EXPECT_TRUE(popup.IsDecide());
}

TEST_F(BattlePopups, StayBehindWhenTheSceneChanges) {
    TapAndSettle("Doors/Settings");
    Enter("Title");
    EXPECT_FALSE(KVO_System::UISettingPopup()->IsActive());

    Enter("Soruna");
    TapAndSettle("Doors/Settings");
    // The pop-up was left open by a scene change, without an answer. Its next opening must still
    // accept buttons.
    EXPECT_TRUE(KVO_System::UISettingPopup()->IsEnableButton());
}

TEST_F(BattlePopups, PauseHoldsThroughTheBackLogAndTheSettingsAndOneResumeEndsIt) {
    StartFight();
    OmbristSystem::SendBalloonText(&Player(), "Hup!", 0, 0, {});
    m_game.Wait(3.5);
    // The balloon must have gone by now, or the later check for the same words in the log would
    // pass because of the balloon.
    ASSERT_FALSE(m_game.Shows("Hup!"));
    TapAndSettle("PauseButton");
    // A second Open on a pop-up that is already open. The pause must not be counted twice, since
    // one Resume has to end it.
    KVO_System::UIPausePopup()->Open();

    TapAndSettle("Log");
    EXPECT_TRUE(m_game.Shows("Hup!"));
    EXPECT_FALSE(m_game.CanTap("Resume"));
    TapAndSettle("CloseLog");
    TapAndSettle("BattlePausePopup/Settings");
    TapAndSettle("BattleSettingPopup/Ok");
    EXPECT_TRUE(IsPaused());

    TapAndSettle("Resume");
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(m_game.CanTap("PauseButton"));
}

TEST_F(BattlePopups, QuittingFromThePauseReturnsToTheTitle) {
    StartFight();
    TapAndSettle("PauseButton");
    m_game.Tap("Quit");
    // Leaving the fight takes an unknown number of frames, so this waits for the title's button
    // instead of a fixed time.
    m_game.WaitUntil([this] { return m_game.CanTap("Start"); }, "the title");
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(Screen::IsPointerVisible());
}

TEST_F(BattlePopups, SettingsApplyAndSaveOnClosingButOnlyWhenChanged) {
    const LQM::UI::UISettingPopup& settings = *KVO_System::UISettingPopup();
    KVO_System::UserData()->SetBGMVolume(0.53f);
    // Taken after the volume was set, so a difference after the first closing could only come from
    // the pop-up saving without a change.
    const auto savedBefore = Preferences::Instance().Saved();
    TapAndSettle("Doors/Settings");
    EXPECT_TRUE(m_game.Shows("53"));
    TapAndSettle("BattleSettingPopup/Ok");
    EXPECT_EQ(Preferences::Instance().Saved(), savedBefore);

    TapAndSettle("Doors/Settings");
    // The value 15 is shown as 75%. Of 750 by 1334 that is 562.5 by 1000.5, cut down to 562x1000.
    // The screen keeps its 750 until Ok is tapped.
    Part<Slider>(settings, "ResolutionSlider").SetRangeValue(15);
    m_game.Tap("SoundSlider");
    m_game.Tap("FpsOn");
    EXPECT_TRUE(m_game.Shows("75%"));
    EXPECT_TRUE(m_game.Shows("562x1000"));
    EXPECT_EQ(Screen::Resolution().x, 750);
    TapAndSettle("BattleSettingPopup/Ok");

    EXPECT_EQ(Screen::Resolution().x, 562);
    // After the relaunch the values have to come from storage. The resolution is kept as the
    // fraction 0.75, not worked back from the 562 pixels.
    m_game.Relaunch();
    Boot();
    EXPECT_FLOAT_EQ(KVO_System::UserData()->GetFloat("PRM_FLT_RESOLUTION")->GetValue(), 0.75f);
    EXPECT_FLOAT_EQ(KVO_System::UserData()->GetSEVolume(), 0.5f);
    EXPECT_FLOAT_EQ(KVO_System::UserData()->GetBGMVolume(), 0.53f);
    EXPECT_EQ(Value("PRM_FLAG_IS_DISP_FPS"), 1);
}

TEST_F(BattlePopups, OtherEntriesFollowTheLanguageAndOpenTheirPage) {
    TapAndSettle("Doors/About");
    EXPECT_TRUE(m_game.Shows("How to play"));
    KVO_System::OtherPopup()->OnClickButton(0);
    m_game.Wait(0.5);
    EXPECT_TRUE(m_game.Shows("follows your finger"));
    TapAndSettle("BattleMiddlePopup/Ok");
    TapAndSettle("BattleOtherPopup/Close");
    EXPECT_TRUE(m_game.CanTap("Start"));
}

TEST_F(BattlePopups, BothRoutesToTheLicencesShowTheWholeList) {
    const auto showsTheList = [&] {
        for (const char* credit : {"libunibreak", "Noto Sans CJK", "MuseScore General SoundFont"}) {
            EXPECT_TRUE(m_game.Shows(credit)) << credit;
        }
    };
    // Entries count from zero, so this is the third one.
    constexpr int kLicenceEntry = 2;
    TapAndSettle("Doors/About");
    KVO_System::OtherPopup()->OnClickButton(kLicenceEntry);
    m_game.Wait(0.8);
    showsTheList();
    TapAndSettle("UILicensePopup(Clone)/Close");
    TapAndSettle("BattleOtherPopup/Close");
    EXPECT_TRUE(m_game.CanTap("Start"));

    // The second route goes by a command and a button, without the entry list of the first.
    m_game.Command("OpenOther");
    TapAndSettle("Licences");
    m_game.Wait(0.3);
    showsTheList();
    TapAndSettle("UILicensePopup(Clone)/Close");
}

TEST_F(BattlePopups, ALinkOpensOnlyAfterAYes) {
    auto* links = Make("Links", R"(
use: BattleWindow
UIOtherPopup:
  m_animator: .
  m_uiButtonPrefab: BattleOtherEntry
  m_buttonParent: Body
  m_dataList:
    - {m_urlAndroid: "https://example.org/phone"}
    - {m_urlCommon: "https://example.org/", m_isEnableCautionPopup: true, m_cautionPopupTitle: TXT_UI_CAUTION,
       m_cautionPopupMessage: TXT_UI_CAUTION, m_cautionPopupYes: TXT_UI_YES, m_cautionPopupNo: TXT_UI_NO}
)")
                      .Get<LQM::UI::UIOtherPopup>();
    links->Open();
    // Entry 0 has only a phone address and must open nothing here. Entry 1 asks first, and No must
    // leave the desktop untouched.
    links->OnClickButton(0);
    links->OnClickButton(1);
    TapAndSettle("No");
    EXPECT_THAT(Desktop::Instance().Opened(), testing::IsEmpty());

    m_game.Tap("BattleOtherEntry(Clone)");
    TapAndSettle("Yes");
    // ElementsAre wants exactly one address, so it also fails if the link opens twice.
    EXPECT_THAT(Desktop::Instance().Opened(), testing::ElementsAre("https://example.org/"));
}

}  // namespace
