/*
 * Checks the talk windows and the notices that appear over the play. A page or notice opened with
 * CoOpen runs as a task, and its handle tells whether the caller would still be waiting, while
 * taps and waits move it along. Those opened with Open have no such caller and are judged by their
 * own state or by the text on the screen. The shared windows outlive a scene, so several tests
 * also check that leaving it clears them.
 */
#include "ui/KitTest.h"
#include "ui/notices/KVO_UIIssue.h"
#include "ui/notices/KVO_UIMessageWindow.h"
#include "ui/notices/KVO_UIShortInfoWindow.h"
#include "ui/talk/GOZ_UIMessageWindow.h"
#include "ui/talk/KVO_UIBalloon.h"

namespace {

using Style = KVO_UIBalloon::WindowStyle;

// It must take longer to type than kSettle, or the checks for a page still typing would come too
// late.
const std::string kLongLine = "A line that is long enough to be still typing when the first tap comes.";

class TalkTest : public KitTest {
protected:
    static constexpr Vec2 kOnFrame{375, 1180};

    static KVO_UIBalloon& Balloon() { return *Shared().Balloon(); }
};

using NoticesTest = KitTest;

TEST_F(TalkTest, EachPageTakesOneTapToCompleteAndOneToEnd) {
    // The pages follow each other without a close, once in the same style and once with a change
    // of style.
    for (const Style style : {Style::Normal, Style::Normal, Style::FaceSpike}) {
        const TaskHandle page = Start(Balloon().CoOpen("Name", kLongLine, style));
        m_game.Wait(kSettle);
        EXPECT_TRUE(Balloon().IsPlayingTypeWriter());
        // The first tap lands away from the balloon and still completes the text, so a waiting
        // page takes taps from anywhere.
        m_game.Tap(kEmptySpot);
        EXPECT_TRUE(page.IsRunning() && !Balloon().IsPlayingTypeWriter());
        m_game.Tap(kOnFrame);
        // The task gets to run on after the tap before its handle is read.
        m_game.RunFrames();
        EXPECT_FALSE(page.IsRunning());
    }
    Balloon().Close();
    m_game.Wait(kSettle);
    EXPECT_FALSE(m_game.Shows(kLongLine));
    EXPECT_TRUE(m_game.CanTap("Earn"));
}

TEST_F(TalkTest, APressThatOutlastsTheTypingDoesNotEndThePage) {
    Balloon().Open("", "Short line", Style::Normal, true);
    EXPECT_TRUE(m_game.CanTap("Earn")) << "play goes on around a page that nobody waits for";
    m_game.Press(kOnFrame);
    // The short line finishes typing while the finger is still down. Letting go must not count as
    // the tap that ends the page; that takes a new press.
    m_game.Wait(1);
    m_game.Release();
    EXPECT_TRUE(Balloon().IsPlaying());
    m_game.Tap(kOnFrame);
    EXPECT_FALSE(Balloon().IsPlaying());
}

TEST_F(TalkTest, AStyleWithoutTapsWaitsToBeClosedAndACloseCancelsASwap) {
    const TaskHandle page = Start(Balloon().CoOpen("", "First", Style::Ingame));
    m_game.Wait(kSettle);
    m_game.Tap(Vec2(375, 1250));
    EXPECT_TRUE(page.IsRunning());

    // The new style makes the balloon swap windows, and the close comes before the swap is done.
    // Neither text may turn up afterwards, and the task that waited for the first page must end
    // too.
    Balloon().Open("", "Second", Style::Monologue, true);
    Balloon().Close();
    m_game.Wait(kSettle);
    EXPECT_FALSE(page.IsRunning() || m_game.Shows("First") || m_game.Shows("Second"));

    Balloon().Open("", "Third", Style::IngameTop, false);
    m_game.Wait(kSettle);
    EXPECT_TRUE(m_game.Shows("Third"));
    LeaveScene();
    EXPECT_FALSE(m_game.Shows("Third"));
}

TEST_F(TalkTest, TheTalkWindowFillsInTheNameAndShowsTheAskedArrow) {
    GOZ_UIMessageWindow& window = Find<GOZ_UIMessageWindow>();
    const TaskHandle page =
        Start(window.CoOpen("", "[NAME], " + kLongLine, GOZ_UIMessageWindow::WindowStyle::Cloud, 2));
    m_game.Wait(kSettle);
    EXPECT_TRUE(m_game.Shows("USERNAME, A line"));
    EXPECT_EQ(TheWorld().FindNode("Right")->Parent()->Name(), "Cloud");
    EXPECT_EQ(TheWorld().FindNode("Left"), nullptr);
    // The first tap completes the typing, so the window is still playing; the next one ends the
    // page.
    m_game.Tap(kOnFrame);
    EXPECT_TRUE(window.IsPlaying());
    TapAndSettle(kOnFrame);
    EXPECT_FALSE(page.IsRunning());
}

TEST_F(NoticesTest, TheBlockingNoticeCountsGameTimeAndTheOtherRealTime) {
    KVO_UIShortInfoWindow& notice = *Shared().ShortInfoWindow();
    // At a quarter of the speed, 0.5 seconds of game time take 2 real seconds. The notice is
    // therefore still open after 2.5, where a count in real time would have ended it, and it is
    // gone by 5.
    Clock::SetTimeScale(0.25f);
    const TaskHandle blocking = Start(notice.CoOpen("Turn", 0.5f, "FX_swipe"));
    m_game.Wait(2.5);
    EXPECT_TRUE(notice.IsOpen());
    m_game.Wait(2.5);
    EXPECT_FALSE(blocking.IsRunning() || notice.IsOpen());

    notice.Open("Turn", 0.5f, "");
    // In game time this would be just 0.15 seconds, so the notice can be closed here only if it
    // counts real time.
    m_game.Wait(0.6);
    EXPECT_FALSE(notice.IsOpen());
    notice.Open("Again", 5, "");
    m_game.Wait(2);
    EXPECT_TRUE(m_game.Shows("Again")) << "a notice opened while the last one closes stays";
}

TEST_F(NoticesTest, ASceneChangeTakesEveryNoticeAway) {
    Await(Shared().Issue()->CoOpen(KVO_UIIssue::Type::Failure));
    Await(Shared().TopInfoWindow()->CoOpen("Top line"));
    // Sixty seconds keep the notice from running out by itself, so that its absence later is due
    // to the change of scene.
    Shared().ShortInfoWindow()->Open("Short notice", 60, "FX_swipe");
    m_game.Wait(kSettle);
    EXPECT_TRUE(Shared().Issue()->IsActive() && m_game.Shows("Top line") && m_game.Shows("Short notice"));
    LeaveScene();
    EXPECT_FALSE(Shared().Issue()->IsActive() || m_game.Shows("Top line") || m_game.Shows("Short notice"));
}

TEST_F(NoticesTest, TheHeaderShowsMoneyAndSlidesItsReturnButtonAlone) {
    KVO_UIHeader& header = *Shared().Header();
    EXPECT_FALSE(m_game.CanTap("ReturnSlot"));
    header.Open();
    // Follows the opening at once, so the return button has to go away while the rest of the
    // header comes in.
    header.CloseReturn();
    m_game.Command("AddCredit 4321");
    m_game.Wait(kSettle);
    EXPECT_TRUE(m_game.Shows("4321") && m_game.CanTap("RuleSlot"));
    EXPECT_FALSE(m_game.CanTap("ReturnSlot"));
    Await(header.CoOpenReturn());
    EXPECT_TRUE(m_game.CanTap("ReturnSlot"));
    header.Invisible();
    m_game.RunFrames();
    EXPECT_FALSE(m_game.CanTap("RuleSlot"));
}

}  // namespace
