/*
 * Buys items in the shop and checks money, stock, button and saved data after each outcome. A
 * purchase runs from the selected row through Buy to a question, and only Yes carries it out.
 * Several tests step in between those stages, by spending money, changing the category or leaving,
 * to see that nothing is left half done.
 */
#include "support/ScreenTest.h"
#include "ui/shared/KVO_UIHeader.h"

namespace {

class ShopTest : public ScreenTest {
protected:
    /// Brings the item's row to the middle of the list.
    void SelectItem(const std::string& a_name) {
        // Selects rows from the top until the name on show matches. The item must have a row in
        // the current category, as only a match ends the loop.
        for (int row = 0; TextAt("ItemName") != Item(a_name).GetItemName(); ++row) Select(row);
    }
};

TEST_F(ShopTest, OnlyAYesWithEnoughMoneyBuys) {
    // One short of the price of 300. Adding 401 makes 700 and enables the button without a new
    // visit; the purchase then leaves 400.
    Data().AddGameMoney(299);
    Enter("Shop");
    EXPECT_FALSE(IsEnabled("Buy"));
    Data().AddGameMoney(401);
    Tap("Buy");
    Answer(kNo);
    EXPECT_EQ(Data().GetGameMoney(), 700);
    Tap("Buy");
    Answer(kYes);
    EXPECT_EQ(Saved("PRM_INT_GAMEMONEY"), 400);
    EXPECT_EQ(Saved("PRM_INV_101_ITEMCOUNT"), 1);
    EXPECT_TRUE(m_game.Shows("Sold out"));
    EXPECT_FALSE(IsEnabled("Buy"));
}

TEST_F(ShopTest, FreeAndAdvertItemsShowNoPriceAndUnreleasedOnesNoRow) {
    Enter("Shop");
    std::vector<std::string> offers;
    for (const KVO_UIButton* row : NodeAt("Wares/Rows").GetAllBelow<KVO_UIButton>()) {
        // Joins price and count into one string, such as "300 0/1". An advert item has an empty
        // count, hence the trailing space in "Advert ".
        offers.push_back(row->GetTextLabelIndex(1)->Text() + " " + row->GetTextLabelIndex(3)->Text());
    }
    EXPECT_THAT(offers, testing::IsSupersetOf({"300 0/1", "Free 0/1", "Advert "}));
    EXPECT_THAT(offers, testing::Not(testing::Contains("5 0/1")));
}

TEST_F(ShopTest, APurchaseThatFailsIsNotCelebrated) {
    Data().AddGameMoney(300);
    Enter("Shop");
    Tap("Buy");
    // Drops the money to 299 while the question is open, so the Yes meets a purchase that must
    // fail. The snapshot comes afterwards, so the spending itself does not count as a change.
    Data().SpendGameMoney(1);
    const auto before = Preferences::Instance().Saved();
    Answer(kYes);
    EXPECT_FALSE(Item("COSTUME_1").IsGet());
    EXPECT_EQ(Preferences::Instance().Saved(), before);
}

TEST_F(ShopTest, ThePackOfTicketsIsChargedAndStopsAtAFullStock) {
    Data().AddGameMoney(1000);
    // A pack holds 10, so 89 becomes exactly 99, the full stock, and the button goes off. The
    // price is 1000 - 750 = 250.
    Item("DRESSING_TEST").SetCount(89);
    Enter("Shop");
    SelectItem("DRESSING_TEST_10");
    Tap("Buy");
    Answer(kYes);
    EXPECT_EQ(Item("DRESSING_TEST").GetCount(), 99);
    EXPECT_EQ(Data().GetGameMoney(), 750);
    EXPECT_FALSE(IsEnabled("Buy"));
}

TEST_F(ShopTest, CategoriesFilterEvenAfterOneWasCutShortAndWhatWasSeenIsSaved) {
    Enter("Shop");
    m_game.TapWhenReady("MemoryTab");
    // Two frames are too few for the list to finish changing, so the visit ends in the middle of
    // it. The next visit must filter normally.
    m_game.RunFrames(2);
    Enter("Home");
    EXPECT_EQ(Saved("PRM_INV_501_SHOPSTATE"), static_cast<int>(KVO_List_UserDataInventory::ShopState::Unlock));

    Enter("Shop");
    Tap("GlassesTab");
    EXPECT_EQ(TextAt("ItemName"), "Round Glasses");
    EXPECT_TRUE(m_game.Shows("Star Shades"));
    EXPECT_FALSE(m_game.Shows("Shadow Play") || m_game.Shows("No Glasses"));
    Tap("AllTab");
    EXPECT_EQ(TextAt("ItemName"), "Sunny Raincoat");
}

TEST_F(ShopTest, LeavingDuringTheQuestionGivesTheHeaderItsMoneyBack) {
    Data().AddGameMoney(300);
    Enter("Shop");
    const Node* money = KVO_System::UICommon()->Header()->UICredit()->GetNode();
    // Remembers the parent before the question borrows the money display. Leaving without an
    // answer must hang it back there.
    const Node* slot = money->Parent();
    Tap("Buy");
    EXPECT_NE(money->Parent(), slot);
    Enter("Home");
    EXPECT_EQ(money->Parent(), slot);
    EXPECT_EQ(Data().GetGameMoney(), 300);
}

}  // namespace
