/*
 * Tries on costumes and glasses in the dressing room and checks which parts hang on the heroine,
 * how many tickets are left and what is saved. Owned parts are worn for free and kept, while
 * others cost a ticket and come off when the visit ends.
 */
#include "support/ScreenTest.h"

namespace {

class DressingTest : public ScreenTest {
protected:
    // Looks for the part's node in the world, so it tells what she visibly wears and not what is
    // saved.
    static bool HasOn(const std::string& a_part) { return TheWorld().FindNode(a_part) != nullptr; }
};

TEST_F(DressingTest, ATryOnCostsOneTicketAndEndsWithTheVisit) {
    Item("COSTUME_1").SetCount(1);
    Item("DRESSING_TEST").SetCount(2);
    Enter("Dressing");
    Select(1);
    Tap("Wear");
    // Costume 1 is owned and free. Costume 2 takes one of the two tickets, and wearing it again
    // takes no other, which leaves 1.
    Select(2);
    Tap("Wear");
    Tap("Wear");
    EXPECT_TRUE(HasOn("CHR_COSTUME_2"));
    EXPECT_EQ(Item("DRESSING_TEST").GetCount(), 1);

    Tap("GlassesTab");
    Select(1);
    // Taps through m_game and leaves straight away, so the visit ends before the change does. The
    // ticket is spent all the same, hence the saved 0.
    m_game.Tap("Wear");
    GoBackTo("Home");  // in the middle of the change
    EXPECT_TRUE(HasOn("CHR_COSTUME_1"));
    EXPECT_FALSE(HasOn("CHR_COSTUME_2") || HasOn("CHR_GRASS_1"));
    EXPECT_EQ(Saved<std::string>("PRM_STR_WARED_COSTUME"), "PRM_INV_COSTUME_1");
    EXPECT_EQ(Saved("PRM_INV_1_ITEMCOUNT"), 0);

    Enter("Dressing");
    EXPECT_EQ(List().GetSelectedIndex(), 1) << "the list opens on what she wears";
    Select(2);
    EXPECT_FALSE(IsEnabled("Wear"));
    EXPECT_EQ(TextAt("Wear/Caption"), "Ticket needed");
}

TEST_F(DressingTest, QuittingDuringATryOnDoesNotKeepIt) {
    Enter("Dressing");
    Select(1);
    Tap("Wear");
    EXPECT_EQ(WornCostume(), "PRM_INV_COSTUME_1");
    Relaunch();
    EXPECT_EQ(WornCostume(), "PRM_INV_COSTUME_0");
    // The ticket spent on the try-on is not saved either, so the full stock is back.
    EXPECT_EQ(Item("DRESSING_TEST").GetCount(), 2);
}

TEST_F(DressingTest, TheListHidesAndComesBackAndAnIdleVisitSavesNothing) {
    Enter("Dressing");
    Select(3);
    Tap("ToggleList");
    EXPECT_EQ(TextAt("ToggleList/Caption"), "List: hidden");
    EXPECT_FALSE(m_game.CanTap("Wear"));
    Tap("ToggleList");
    EXPECT_EQ(TextAt("ToggleList/Caption"), "List: shown");
    EXPECT_EQ(List().GetSelectedIndex(), 3);
    const auto before = Preferences::Instance().Saved();
    GoBackTo("Home");
    EXPECT_EQ(Preferences::Instance().Saved(), before);
}

}  // namespace
