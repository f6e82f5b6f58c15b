/*
 * Checks the profile screen in its two forms: the introduction and, once the home event flag is
 * set, the pages with their arrows, list and diary. EnterAt prepares the flag and the saved page,
 * and Page reads the caption that names the page on show.
 */
#include "support/ScreenTest.h"

namespace {

class ProfileTest : public ScreenTest {
protected:
    void EnterAt(int a_page) {
        // Both values are set before entering, because the flag decides between introduction and
        // pages and the index decides which page opens.
        Data().GetFlag("PRM_FLAG_IS_HOMEEVENT_100")->SetValue(true);
        Data().GetInt("PRM_INT_PROFILE_INDEX")->SetValue(a_page);
        Enter("Profile");
        m_game.Wait(0.5);
    }
    static std::string Page() { return TextAt("Index/Caption"); }
};

TEST_F(ProfileTest, TheIntroductionPlaysToItsEndAndATapThenGoesHome) {
    Show("Profile");
    // A tap while the introduction still plays must not leave the scene; only the one after its
    // end does.
    m_game.Tap(Vec2(375, 100));
    m_game.WaitScene("Profile");
    EXPECT_TRUE(m_game.Shows("Nice to meet you!"));
    EXPECT_TRUE(ScreenSurvey::Tappables().empty());
    // Nothing can be tapped now, so the arrows' handlers are called directly to show that even
    // they change nothing.
    for (const char* arrow : {"Left", "Right"}) NodeAt("Profile").FindNearest(arrow)->Get<KVO_UIButton>()->_OnClick();
    m_game.Tap(Vec2(375, 100));
    m_game.WaitScene("Home");
}

TEST_F(ProfileTest, ASavedPageThatCannotBeShownGivesTheFirst) {
    for (const int page : {99, 5, 3}) {
        EnterAt(page);
        EXPECT_EQ(Page(), "Meet Soruna") << page;
        GoBackTo("Home");
    }
}

TEST_F(ProfileTest, TheArrowsSkipLockedPagesAndTheLastPageIsKept) {
    // This item unlocks page 2, which is locked without it, as the list test below shows.
    Item("MEMORIES_M_2").SetCount(1);
    EnterAt(2);
    EXPECT_GT(NodeAt("UpperLeft/Note").Alpha(), NodeAt("UpperRight/Note").Alpha());
    Tap("Comment");
    Tap("Right");
    EXPECT_TRUE(m_game.Shows("I only got so fast")) << "an open diary turns with the page";
    Tap("Right");
    EXPECT_EQ(Page(), "Meet Soruna");
    EXPECT_LT(NodeAt("UpperLeft/Note").Alpha(), NodeAt("UpperRight/Note").Alpha());
    // Left from the first page wraps round to the last one, index 4, which must survive the
    // relaunch.
    Tap("Left");
    Relaunch();
    EXPECT_EQ(Value("PRM_INT_PROFILE_INDEX"), 4);
}

TEST_F(ProfileTest, TheListClosesAgainRefusesLockedPagesAndGivesWayToTheDiary) {
    EnterAt(1);
    // The same button opens and closes the list, so the third tap opens it again.
    Tap("PageList");
    Tap("PageList");
    EXPECT_FALSE(m_game.CanTap("ShowPage"));
    Tap("PageList");
    Select(2);
    EXPECT_FALSE(IsEnabled("ShowPage") || IsEnabled("Comment"));
    Select(1);
    Tap("Comment");
    EXPECT_TRUE(m_game.Shows("Baked twelve biscuits"));
    EXPECT_FALSE(m_game.CanTap("ShowPage"));
    // Diary and list exclude each other: opening the list closes the diary, just as Comment hid
    // the list's button.
    Tap("PageList");
    EXPECT_FALSE(m_game.Shows("Baked twelve biscuits"));
    Select(0);
    Tap("ShowPage");
    EXPECT_EQ(Page(), "Meet Soruna");
}

}  // namespace
