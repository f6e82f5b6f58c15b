/*
 * Checks which node hears a press, release, click or drag, and which areas the router and the
 * screen survey find. Ears on the nodes write into one log, m_heard, in the order of the calls.
 * Tests build areas, move the finger through PointerTest, which runs a frame for each step, and
 * compare the text from Heard. A tap that no area takes goes to the tap receiver, here the node
 * Scene.
 */
#include "engine/input/HitArea.h"
#include "engine/input/PointerListener.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/PointerTest.h"
#include "engine/widgets/ScreenSurvey.h"

using namespace engine;

namespace {

/// Writes what it hears into a shared log.
class Ear : public Component, public PointerListener {
public:
    void OnPress(bool a_isDown) override { Note(a_isDown ? "down" : "up"); }
    void OnClick() override { Note("click"); }
    void OnDragOver() override { Note("over"); }
    void OnDragOut() override { Note("out"); }

    std::string* m_heard = nullptr;

private:
    void Note(const char* a_what) { *m_heard += GetNode()->Name() + "." + a_what + " "; }
};

class RoutingTest : public PointerTest {
protected:
    RoutingTest() { Router().SetTapReceiver(Listen(Build("{name: Scene}"))); }

    static PointerRouter& Router() { return PointerRouter::Shared(); }
    Node* Listen(Node* a_node) {
        a_node->Add<Ear>()->m_heard = &m_heard;
        return a_node;
    }
    Node* Area(const std::string& a_name, const std::string& a_more = "") {
        return Listen(Build("{name: " + a_name + ", HitArea: {size: 100}, " + a_more + "}"));
    }
    // Empties the log as it hands it over, so the next check sees only later events.
    std::string Heard() { return std::exchange(m_heard, {}); }

    std::string m_heard;
};

TEST_F(RoutingTest, TapsQueuedWithinOneFrameAllCountAndAreEachSeenHeld) {
    Area("A");
    // The second point lies outside A, which reaches 50 from the middle, so that tap goes to
    // Scene.
    for (const Vec2 point : {Vec2(0, 0), Vec2(300, 0)}) {
        Input::QueuePress(ToScreen(point));
        Input::QueueRelease();
    }
    Input::QueueKey("space", true);
    // A repeated key down takes no frame of its own: the key is already up in the second frame.
    Input::QueueKey("space", true);
    Input::QueueKey("space", false);

    RunFrames();
    EXPECT_TRUE(Input::IsPointerDown() && Input::IsPointerHeld() && Input::IsKeyDown("space"));
    EXPECT_EQ(Input::PointerPosition(), ToScreen({0, 0}));
    RunFrames();
    EXPECT_TRUE(Input::IsPointerUp() && Input::IsKeyUp("space"));
    RunFrames(3);
    EXPECT_FALSE(Input::IsPointerUp() || Input::IsPointerHeld() || Input::IsKeyHeld("space"));
    EXPECT_EQ(Heard(), "A.down A.up A.click Scene.down Scene.up Scene.click ");
}

TEST_F(RoutingTest, TheReleaseGoesToWhoeverTookThePress) {
    Area("A");
    Area("B", "pos: [200, 0]");
    // The finger moves 20 a frame, leaves A after 50 and enters B at 150. A still gets the
    // release, but no click, as the finger is elsewhere.
    Drag({0, 0}, {200, 0});
    Release();
    EXPECT_EQ(Heard(), "A.down A.out B.over A.up B.out ");

    Drag({0, 0}, {0, 200});
    // Back over A before the release, so the click counts again.
    Move({30, 30});
    Release();
    EXPECT_EQ(Heard(), "A.down A.out A.over A.up A.click ");

    Press({0, 400});
    // Changing the receiver during a press does not redirect its release: Scene took the press and
    // gets the click.
    Router().SetTapReceiver(Listen(Build("{name: Window}")));
    Release();
    EXPECT_EQ(Heard(), "Scene.down Scene.up Scene.click ");
}

TEST_F(RoutingTest, AControlThatShrinksFromUnderARestingFingerStillClicks) {
    Node* area = Area("A");
    Press({48, 0});
    area->SetLocalScale(Vec3(0.8f));
    // At scale 0.8 the area reaches only 40, and 54 lies outside even the old edge of 50. The
    // finger has moved just 6 and 3 from where it pressed, so the click stands.
    Move({54, 3});
    Release();
    EXPECT_EQ(Heard(), "A.down A.up A.click ");
}

TEST_F(RoutingTest, AControlThatVanishesUnderTheFingerClicksNothing) {
    const std::function<void(Node*)> mishaps[] = {
        [](Node* a_node) { a_node->Destroy(); },
        [](Node* a_node) { a_node->SetActive(false); },
        [](Node* a_node) { a_node->SetActive(false), a_node->SetActive(true); },
        [](Node* a_node) { a_node->SetAlpha(0); },
        [this](Node* a_node) { Build("{name: Block, HitArea: {size: 2000, passTapOn: true}}", a_node); },
    };
    Area("Beneath");
    for (const auto& mishap : mishaps) {
        // The Ref turns null if the mishap destroyed the node, which the check before the second
        // Destroy relies on. The block of the last mishap is a child of A and goes with it.
        const Ref<Node> area = Area("A");
        Press({0, 0});
        mishap(area);
        RunFrames();
        Release();
        EXPECT_THAT(Heard(), testing::Not(testing::ContainsRegex("click|Scene|Beneath.up")));
        if (area) area->Destroy();
        RunFrames();
    }
}

TEST_F(RoutingTest, AreasRankAsTheyAreDrawn) {
    // In each case Top must win at the middle of the screen. Later siblings beat earlier ones, a
    // higher order beats a later sibling, and a panel's order beats an order of 99 inside a lower
    // panel. The clip covers only y from 75 to 125, so B cannot be hit at 0. The turned area
    // covers y from -10 to 190. The camera of depth 5 beats order 9 under the other camera.
    const std::string cases[] = {
        "[{name: B, HitArea: {size: 50}}, {name: Top, HitArea: {size: 50}}]",
        "[{name: Top, HitArea: {}, Sprite: {sprite: solid, size: 50, order: 1}}, {name: B, HitArea: {size: 50}}]",
        "[{name: Top, Panel: {order: 1}, HitArea: {size: 50}}, "
        " {name: P, Panel: {}, children: [{name: B, HitArea: {size: 50, order: 99}}]}]",
        "[{name: Top, HitArea: {size: 50}}, "
        " {name: P, pos: [0, 100], Panel: {clipSize: 50}, children: [{name: B, HitArea: {size: 500}}]}]",
        "[{name: Top, HitArea: {size: 50}}, {name: B, scale: 0, HitArea: {size: 50}}]",
        "[{name: Top, pos: [0, 90], rot: [0, 0, 90], HitArea: {size: [200, 10]}}]",
        "[{name: Lens, scale: 0.003, Camera: {depth: 5, layers: UI}, children: "
        "   [{name: Top, layer: UI, pos: [20, 0], HitArea: {size: 50}}]}, {name: B, HitArea: {size: 50, order: 9}}]",
    };
    for (const std::string& children : cases) {
        Node* root = Build("{name: Root, children: " + children + "}");
        const HitArea* top = Router().AreaAt(ToScreen({0, 0}));
        EXPECT_EQ(top ? top->GetNode()->Name() : "", "Top") << children;
        root->Destroy();
        RunFrames();
    }
}

TEST_F(RoutingTest, ABlockCoversWidgetsAndPassesTheTapOn) {
    Area("A");
    Build("{name: Block, HitArea: {size: 2000, passTapOn: true}}");
    Tap({0, 0});
    EXPECT_EQ(Heard(), "Scene.down Scene.up Scene.click ");

    Router().TapReceiver()->Destroy();
    RunFrames();
    Tap({0, 0});
    EXPECT_EQ(Heard(), "");
}

TEST_F(RoutingTest, SwitchingOffReleasesThePressAndLeavesTheRawPointer) {
    Area("A");
    Press({0, 0});
    // A hears its release without a click. The press made while the router is off stays unheard,
    // even though the router is on again by the time it ends.
    Router().SetEnabled(false);
    Release();
    Press({0, 0});
    EXPECT_TRUE(Input::IsPointerDown());
    Router().SetEnabled(true);
    Release();
    EXPECT_EQ(Heard(), "A.down A.up ");
}

TEST_F(RoutingTest, TheSurveyListsOnlyWhatAPlayerCanReachAndRead) {
    Area("Hidden", "Label: {text: faded}, alpha: 0");
    Area("Covered", "pos: [0, 300]");
    Area("Lid", "pos: [0, 300], Label: {text: Antidisestablishment, size: [40, 20]}");
    Area("Offscreen", "pos: [900, 0], Label: {text: away}");
    Area("Half");
    // The block covers x from -10 to 90, which leaves the left strip of Half free to tap.
    Build("{name: Block, pos: [40, 0], HitArea: {size: 100, passTapOn: true}}");

    const auto tappables = ScreenSurvey::Tappables();
    ASSERT_EQ(tappables.size(), 2U);
    // The survey gives screen points, while Tap counts from the middle. The two entries are Lid
    // and Half, in that order.
    Tap(tappables[1].m_point - ToScreen({0, 0}));
    EXPECT_EQ(Heard(), "Half.down Half.up Half.click ");
    const auto texts = ScreenSurvey::Texts();
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_FALSE(texts[0].m_fits);
}

}  // namespace
