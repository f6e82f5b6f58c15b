/*
 * Drives a scroll view with simulated touches and reads the result from the world positions of its
 * rows. BuildList makes the tree and gives each row a click handler that appends its index to
 * m_clicked, which is how a tap is told from a drag. How long a test waits before Release decides
 * whether the list coasts.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/graphics/Sprite.h"
#include "engine/input/PointerTest.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/ScrollBar.h"

using namespace engine;

namespace {

/// A window 300 high onto ten rows of 100.
class ScrollViewTest : public PointerTest {
protected:
    // a_contentExtras is spliced into the flow map of the Rows node, so it must be entries such as
    // "CenterOnChild: {}". Left empty, only a trailing comma remains, which YAML accepts.
    void BuildList(const std::string& a_contentExtras = "") {
        Node* root = Build(R"(
            name: Root
            children:
              - name: View
                ScrollView: {size: [400, 300], content: Rows, bar: Bar}
                children: [{name: Rows, Grid: {cell: [400, 100]}, )" +
                           a_contentExtras + R"(}]
              - name: Bar
                pos: [300, 0]
                Sprite: {sprite: solid, size: [10, 300]}
                ScrollBar: {thumb: Thumb}
                children: [{name: Thumb, Sprite: {sprite: solid, size: 10}}])");
        m_view = root->GetBelow<ScrollView>();
        for (int index = 0; index < 10; ++index) {
            Node* row = Build("{name: Row, Sprite: {sprite: solid, size: [400, 100]}, Button: {}, CenterOnClick: {}}",
                              m_view->Content());
            row->Get<Button>()->Clicked().Add(m_view, [this, index] { m_clicked.push_back(index); });
        }
        RunFrames();
    }
    Node* Row(int a_index) const { return m_view->Content()->Children()[a_index]; }
    float RowY(int a_index) const { return Row(a_index)->WorldPosition().y; }

    ScrollView* m_view = nullptr;
    std::vector<int> m_clicked;
};

// The window spans y 150 to -150 and rows 0, 1 and 2 start at 100, 0 and -100. The drifting press
// therefore hits row 1, while the tap at -200 is on row 3, outside the window.
TEST_F(ScrollViewTest, DriftTapsARowButDraggingAndClippedRowsDoNot) {
    BuildList();
    Press({0, 0});
    Move({4, 8});
    Release();
    Tap({0, -200});
    EXPECT_THAT(m_clicked, testing::ElementsAre(1));

    Drag({0, -100}, {0, 120});
    EXPECT_NEAR(RowY(2), 120, 0.1f);
    EXPECT_EQ(Row(2)->Get<Button>()->GetState(), Button::State::Normal);
    RunSeconds(0.3);
    Release();
    RunSeconds(1);
    EXPECT_NEAR(RowY(2), 120, 0.1f) << "a finger that has come to rest flings nothing";
    EXPECT_THAT(m_clicked, testing::ElementsAre(1));
}

TEST_F(ScrollViewTest, AFlingCoastsWithTimeStoppedAndCatchingItClicksNoRow) {
    BuildList();
    Clock::SetTimeScale(0);
    Drag({0, -100}, {0, 100});
    Release();
    RunFrames(5);
    Tap({0, 0});
    const float caught = RowY(2);
    // The drag alone brings row 2 from -100 to 100; anything above that was coasted before the tap
    // caught it.
    EXPECT_GT(caught, 150);
    RunFrames(30);
    EXPECT_EQ(RowY(2), caught);
    EXPECT_TRUE(m_clicked.empty());
}

TEST_F(ScrollViewTest, ItComesBackInsideItsEndsAndFollowsShrinkingContent) {
    BuildList();
    Drag({0, 100}, {0, -100});
    // The list is already at its top, so the pull of 200 is damped: undamped, row 0 would be at
    // -100.
    EXPECT_THAT(RowY(0), testing::AllOf(testing::Lt(100), testing::Gt(-50)));
    Release();
    RunSeconds(1.5);
    EXPECT_EQ(RowY(0), 100);

    m_view->ScrollTo(*Row(4));
    EXPECT_NEAR(RowY(4), 100, 0.01f);
    Tap({300, -150});
    EXPECT_EQ(RowY(9), -100);
    EXPECT_EQ(m_view->Bar()->Value(), 1);

    // Two rows of 100 remain in a window of 300, so there is nothing left to scroll.
    for (int index = 2; index < 10; ++index) Row(index)->SetActive(false);
    RunSeconds(1.5);
    EXPECT_EQ(RowY(0), 100);
    EXPECT_FALSE(m_view->Bar()->CanScroll());
    EXPECT_FALSE(m_view->Bar()->GetNode()->Get<Sprite>()->IsEnabled());
}

TEST_F(ScrollViewTest, ACentringListAlwaysRestsOnARow) {
    BuildList("CenterOnChild: {}");
    auto* centering = m_view->Content()->Get<CenterOnChild>();
    EXPECT_EQ(RowY(0), 0);

    // Row 2 starts at -200 here and ends at -30, nearer the centre than row 1 at 70.
    Drag({0, 0}, {0, 170});
    EXPECT_EQ(centering->Centered(), Row(2));
    RunSeconds(0.3);
    Release();
    RunSeconds(1);
    EXPECT_EQ(RowY(2), 0);

    Tap({0, -100});
    EXPECT_EQ(centering->Centered(), Row(3));

    centering->SetSpringStrength(100000);
    centering->CenterOn(Row(9));
    EXPECT_EQ(RowY(9), 0);

    Row(9)->SetActive(false);
    RunFrames();
    EXPECT_EQ(centering->Centered(), Row(8));
    m_view->ResetPosition();
    EXPECT_EQ(centering->Centered(), Row(0));
}

TEST_F(ScrollViewTest, ATextIsMeasuredEvenWhileItsWindowHasNoSize) {
    Node* node = Build(R"(
        name: View
        scale: 0
        ScrollView: {size: [400, 300], content: Text, padding: 10}
        children: [{name: Text, Label: {size: [380, 0], fontSize: 100, lineHeight: 1, text: "a\nb\nc\nd\ne"}}])");
    node->Get<ScrollView>()->ResetPosition();
    // Five lines of 100 make the text 500 high, so adding 250 to its centre gives its top edge:
    // the window's 150 less the padding of 10.
    EXPECT_FLOAT_EQ(node->FindChild("Text")->LocalPosition().y + 250, 140);
}

}  // namespace
