/*
 * Opens the windows of the kit, answers them by button or by a tap outside, and checks what they
 * return and leave behind. While open, windows borrow the collision block, the filter camera and
 * the pointer router's tap receiver, and these must be back in place after the last one closes.
 * Await runs an opening to its end, whereas Start or a plain tap leaves the window in motion for
 * the tests that interrupt it. An answer is read after the window has settled.
 */
#include "engine/input/PointerRouter.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/effects/KVO_CameraFilter.h"
#include "framework/localization/KVO_Localize.h"
#include "ui/KitTest.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/windows/KVO_UIComboBoxWindow.h"
#include "ui/windows/KVO_UICommonAgreePopupWindow.h"
#include "ui/windows/KVO_UICommonGameMenuPopupWindow.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"
#include "ui/windows/KVO_UICommonRankChangePopupWindow.h"
#include "ui/windows/KVO_UICommonRulePopupWindow.h"

namespace {

using Buttons = KVO_UICommonPopupWindow::ButtonAlignType;
using Select = KVO_UIComboBoxWindow::AutoSelectType;

class WindowsTest : public KitTest {
protected:
    static KVO_UICommonPopupWindow& Question() { return *Shared().CommonPopup(); }
    static KVO_UIComboBoxWindow& Picker() { return Named<KVO_UIComboBoxWindow>("Picker"); }

    // Besides the block and the filter being off, the tap receiver must again be the scene's "Kit"
    // node. That ties the check to the kit screen, so the test that leaves the scene looks at the
    // block alone.
    static void ExpectNothingBorrowed() {
        EXPECT_FALSE(IsBlocked());
        EXPECT_FALSE(Shared().FilterCamera()->IsActive());
        EXPECT_EQ(PointerRouter::Shared().TapReceiver(), TheWorld().FindNode("Kit"));
    }
};

TEST_F(WindowsTest, AQuestionIsAnsweredByItsButtonsOrByATapOutside) {
    ExpectNothingBorrowed();
    Await(Question().CoOpen());
    TapAndSettle(Vec2(375, 600));
    EXPECT_FALSE(Question().IsFixed()) << "a tap on the window's body is no answer";
    TapAndSettle("No");
    EXPECT_EQ(Question().GetReturnParam(), 1);

    Await(Question().CoOpen());
    // This point lies just outside the window, unlike the one at 600 above, so it closes the
    // question with kOutside.
    TapAndSettle(Vec2(375, 295));
    EXPECT_EQ(Question().GetReturnParam(), KVO_UIWindow::kOutside);
    EXPECT_FALSE(Question().IsOpen());

    // Set before the opening, so that the window comes up with Yes alone.
    Question().SetButtonType(Buttons::YES_1_BUTTON);
    Await(Question().CoOpen());
    EXPECT_FALSE(m_game.CanTap("No"));
    TapAndSettle("Yes");
    EXPECT_TRUE(Question().IsReturnYes());
    ExpectNothingBorrowed();
}

TEST_F(WindowsTest, OverlappingWindowsCloseInEitherOrder) {
    // The question lies over the picker. In the first round the picker is closed from code beneath
    // it; in the second the tap outside answers the question and leaves the picker open.
    for (const bool isLowerFirst : {true, false}) {
        Await(Picker().CoOpen(3, Select::None));
        Await(Question().CoOpen());
        EXPECT_FALSE(m_game.CanTap("Picker/Decide"));
        if (isLowerFirst) {
            Await(Picker().CoClose());
        } else {
            TapAndSettle(kEmptySpot);
        }
        EXPECT_EQ(Question().IsOpen(), isLowerFirst);
        EXPECT_EQ(Picker().IsOpen(), !isLowerFirst);
        // One window is still open in either round, so the first to close must not take the block
        // and the filter away from it.
        EXPECT_TRUE(IsBlocked() && Shared().FilterCamera()->IsActive());
        TapAndSettle(kEmptySpot);
        ExpectNothingBorrowed();
    }
}

TEST_F(WindowsTest, ABlockRaisedByACallerStaysUpAndLeavesOnlyTheHeader) {
    // Raised here and not by a window, so the closing question has to leave it up. The header
    // stays within reach and can still lead out of the scene.
    Shared().CollisionBlock()->SetActive(true);
    Shared().Header()->Open();
    Await(Question().CoOpen());
    TapAndSettle("No");
    EXPECT_FALSE(m_game.CanTap("Earn"));
    m_game.Tap("ReturnSlot");
    m_game.WaitScene("Bare");
}

TEST_F(WindowsTest, AWindowReopenedWhileItClosesStaysOpenAndUnanswered) {
    Await(Question().CoOpen());
    // A plain tap without the settling, so that the window is caught while it closes; the
    // assertion makes sure of that.
    m_game.Tap("No");
    ASSERT_TRUE(Question().IsClosing());
    Await(Question().CoOpen());
    // Long enough for the interrupted closing to have run out, had it gone on in spite of the new
    // opening.
    m_game.Wait(kSettle);
    EXPECT_TRUE(Question().IsOpen());
    EXPECT_FALSE(Question().IsFixed());
}

TEST_F(WindowsTest, ASceneChangeDismissesAQuestionWithoutSayingYes) {
    Await(Question().CoOpen());
    LeaveScene();
    EXPECT_FALSE(Question().IsOpen() || Question().IsReturnYes() || IsBlocked());
}

TEST_F(WindowsTest, AListOpensOnTheAskedRowAndSelectsTheCentredOne) {
    Picker().SetItemSetting(4, {"Five"}, 0, false, 0);
    Picker().SetItemId(3, 33);
    // Six rows have the indexes 0 to 5, so there is no Item6. The list opens on row 4, the one
    // that was given the check mark.
    Await(Picker().CoOpen(6, Select::CheckMark));
    EXPECT_EQ(Picker().GetSelectedIndex(), 4);
    EXPECT_FALSE(m_game.CanTap("Item6"));
    TapAndSettle("Item3");
    TapAndSettle("Decide");
    EXPECT_TRUE(Picker().IsDecide());
    EXPECT_EQ(Picker().GetSelectedId(), 33);

    // Opens on the row decided last time, which was 3, and not on the marked row 4. Closing it
    // then must clear the earlier decision.
    Await(Picker().CoOpen(6, Select::Selected));
    EXPECT_EQ(Picker().GetSelectedIndex(), 3);
    TapAndSettle("Close");
    EXPECT_FALSE(Picker().IsDecide());

    // Three rows end at index 2, so the marked row 4 is out of reach and the list falls back to 0.
    Await(Picker().CoOpen(3, Select::CheckMark));
    EXPECT_EQ(Picker().GetSelectedIndex(), 0) << "the marked row is hidden";
}

TEST_F(WindowsTest, AListCancelledInItsFirstFramesDoesNotDecide) {
    // Not awaited, so the tap outside arrives while the list is still opening.
    Start(Picker().CoOpen(3, Select::None));
    TapAndSettle(kEmptySpot);
    EXPECT_FALSE(Picker().IsOpen() || Picker().IsDecide());
    ExpectNothingBorrowed();
}

TEST_F(WindowsTest, RulesTurnTheirPagesAndShowAnEmptyPageWithoutKeys) {
    m_game.Command("GameRule TXT_KIT");
    m_game.Wait(kSettle);
    EXPECT_TRUE(m_game.Shows("Alpha") && m_game.Shows("1/2"));
    m_game.Tap("Next");
    EXPECT_TRUE(m_game.Shows("Beta") && m_game.Shows("2/2"));
    EXPECT_FALSE(Named<KVO_UIButton>("UINextPage(Clone)").buttonEnabled());
    EXPECT_FALSE(m_game.CanTap("Next")) << "a finger cannot press a disabled button";
    EXPECT_TRUE(m_game.CanTap("Prev"));
    TapAndSettle("Close");

    // No pages at all: the texts and the page count of the earlier rules must not linger.
    Shared().RulePopup()->SetText("", {});
    Await(Shared().RulePopup()->CoOpen());
    EXPECT_FALSE(m_game.Shows("Beta") || m_game.Shows("Alpha") || m_game.Shows("/2"));
    EXPECT_FALSE(Named<KVO_UIButton>("UIPrevPage(Clone)").buttonEnabled());
}

TEST_F(WindowsTest, TermsMustBeScrolledToTheirEndUnlessTheyFit) {
    KVO_UICommonAgreePopupWindow& terms = *Shared().AgreePopup();
    std::string longText;
    // Enough lines to overflow the view, so that the button starts out disabled.
    for (int line = 0; line < 22; ++line) longText += "A line\n";
    terms.SetText("Terms", longText, "TXT_UI_OK");
    Await(terms.CoOpen());
    EXPECT_FALSE(terms.GetButton(0)->buttonEnabled());
    // Drags the text up by 550 to bring its end into view, after which the button may be pressed.
    m_game.Drag({375, 900}, {375, 350});
    m_game.TapWhenReady("Agree");
    m_game.Wait(kSettle);
    EXPECT_FALSE(terms.IsOpen());

    terms.SetText("Terms", "Short", "TXT_UI_OK");
    Await(terms.CoOpen());
    EXPECT_TRUE(terms.GetButton(0)->buttonEnabled());
}

TEST_F(WindowsTest, TheGameMenuHandsTheBlockToTheWindowItOpens) {
    for (const auto& [choice, answer] : {std::pair{"Rules", "Close"}, {"Giveup", "No"}}) {
        Await(Shared().GameMenuPopup()->CoOpen());
        TapAndSettle(choice);
        EXPECT_FALSE(Shared().GameMenuPopup()->IsOpen());
        // The menu has closed, but the window that it opened now needs the block and the filter,
        // so they must not drop in between.
        EXPECT_TRUE(IsBlocked() && Shared().FilterCamera()->IsActive());
        TapAndSettle(answer);
        ExpectNothingBorrowed();
    }
}

TEST_F(WindowsTest, TheRankChangerAppliesOnlyOnItsSecondButton) {
    auto& changer = *Instantiate<KVO_UICommonRankChangePopupWindow>(Template("UIRankChangerPopup"));
    m_game.RunFrames();
    // The same drag precedes both buttons, so the button alone makes the difference. Close comes
    // first, while the rank is still 1; after Apply has set 20, an unwanted change could no longer
    // be told apart.
    for (const auto& [button, rank] : {std::pair{"Close", 1}, {"Apply", 20}}) {
        Await(changer.CoOpen());
        m_game.Drag({180, 703}, {700, 703});
        TapAndSettle(button);
        EXPECT_EQ(KVO_System::UserData()->GetRank(), rank);
    }
}

TEST_F(WindowsTest, TheSharedWindowsStayReadableInEveryLanguage) {
    constexpr float kSmallestText = 24;
    // Opened first, so that the header's texts are on the screen for the survey as well.
    Shared().Header()->Open();
    for (int language = 0; language < KVO_Localize::kLanguageCount; ++language) {
        m_game.Command(fmt::format("Language {}", language));
        for (const char* command : {"GameGiveup", "GameMenu", "OpenOther", "OpenLanguage", "ReleaseNote"}) {
            m_game.Command(command);
            m_game.Wait(kSettle);
            for (const ScreenSurvey::Text& text : ScreenSurvey::Texts()) {
                EXPECT_TRUE(text.m_node->Get<Label>()->Fits(kSmallestText)) << text.m_text;
            }
            // Closes the window before the next command, so that each one is surveyed by itself.
            TapAndSettle(kEmptySpot);
            ExpectNothingBorrowed();
        }
    }
}

}  // namespace
