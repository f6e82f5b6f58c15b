/*
 * Drives buttons, sliders, draggable nodes and typewriters through simulated fingers and frames.
 * Tests build nodes from YAML, add handlers that record what they hear, and compare the record as
 * a whole, so a missing, repeated or misplaced event shows up. Handlers are added with an owner,
 * which decides how long they stay in force.
 */
#include "engine/graphics/Sprite.h"
#include "engine/input/PointerTest.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Draggable.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Typewriter.h"

using namespace engine;

namespace {

using ControlsTest = PointerTest;

TEST_F(ControlsTest, AButtonFollowsTheFingerAndClicksOnlyWhileInteractable) {
    Node* node = Build("{name: B, Sprite: {sprite: solid, size: 100, color: coral}, Button: {pressedTint: teal}}");
    Button* button = node->Get<Button>();
    int clicks = 0;
    button->Clicked().Add(button, [&] { ++clicks; });

    Press({0, 0});
    EXPECT_EQ(node->Get<Sprite>()->Tint(), Color::Parse("teal"));
    Move({0, 200});
    // Leaving the button with the finger down only lifts the pressed look. Coming back presses it
    // again, and the whole gesture counts as one click.
    EXPECT_EQ(button->GetState(), Button::State::Normal);
    Move({0, 0});
    EXPECT_EQ(button->GetState(), Button::State::Pressed);
    Release();
    EXPECT_EQ(clicks, 1);

    Press({0, 0});
    // Deactivating the node in mid-press drops the press: the release does not click, and the tint
    // is back to white.
    node->SetActive(false);
    Release();
    node->SetActive(true);
    EXPECT_EQ(node->Get<Sprite>()->Tint(), Color::White());

    button->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ClickListsSurviveTheirOwnHandlersAndDropDeadOwners) {
    Node* node = Build(R"(
        name: B
        HitArea: {size: 100}
        Button: {onClick: {target: Other, call: SetInteractable, with: false}}
        children: [{name: Other, Button: {}}])");
    Button* button = node->Get<Button>();
    Button* other = node->FindChild("Other")->Get<Button>();
    Button* doomed = Build("{name: Doomed, Button: {}}")->Get<Button>();
    std::string heard;
    button->Clicked().Add(doomed, [&] { heard += "dead "; });
    // The handler empties the list that is being run. "second" is still called for this tap, and
    // the next tap finds nobody.
    button->Clicked().Add(button, [&] { button->Clicked().Clear(), heard += "first "; });
    button->Clicked().Add(button, [&] { heard += "second "; });
    doomed->GetNode()->Destroy();

    Tap({10, 10});
    Tap({10, 10});
    EXPECT_EQ(heard, "first second ");
    EXPECT_FALSE(other->IsInteractable());

    Button* faulty = Build("{name: F, Button: {onClick: [{call: Nonsense}]}}")->Get<Button>();
    // An unknown call name is reported by the check, without waiting for a click.
    EXPECT_THAT(DataErrorOf([&] { faulty->OnCheck(); }), testing::HasSubstr("Nonsense"));
}

TEST_F(ControlsTest, PointerEventsPairEveryEnterWithAnExit) {
    auto* events = Build("{name: E, HitArea: {size: 100}, PointerEvents: {}}")->Get<PointerEvents>();
    std::string heard;
    events->Entered().Add(events, [&] { heard += "("; });
    events->Exited().Add(events, [&] { heard += ")"; });
    events->Pressed().Add(events, [&] { heard += "v"; });
    events->Released().Add(events, [&] { heard += "^"; });
    Tap({0, 0});
    Drag({0, 0}, {0, 200});
    Release();
    Drag({0, 200}, {0, 0});
    Release();
    Press({0, 0});
    events->SetEnabled(false);
    // The tap and the drag outwards each give "(v)^", with the exit before the release. A finger
    // that was pressed outside only enters and exits, "()". Disabling in mid-press still sends the
    // exit, but no release.
    EXPECT_EQ(heard, "(v)^(v)^()(v)");
}

TEST_F(ControlsTest, ASliderSnapsToStepsAndReportsEachChangeOnce) {
    Node* node = Build(R"(
        name: S
        Slider: {length: 400, steps: 5, range: [20, 100], thumb: Thumb}
        children: [{name: Thumb}])");
    Slider* slider = node->Get<Slider>();
    std::vector<float> reports;
    slider->Changed().Add(slider, [&] { reports.push_back(slider->RangeValue()); });
    RunFrames();
    Drag({10, 30}, {350, 300});
    Release();
    Move({-200, 0});
    // The five stops lie 100 apart from -200 to 200 and stand for 20, 40, 60, 80 and 100. A press
    // at 10 snaps to the middle stop, 60, and the drag passes 80 and ends beyond the track at 100.
    // The move after the release reports nothing.
    EXPECT_THAT(reports, testing::ElementsAre(20, 60, 80, 100));
    EXPECT_EQ(node->FindChild("Thumb")->LocalPosition().x, 200);

    // Steps are 0.25 apart, so 0.125 and 0.375 lie halfway, at 0.5 and 1.5 steps, and go to the
    // even steps 0 and 2. Values above 1 end at the last step, and NaN at the first.
    for (const auto& [value, step] : {std::pair(0.125f, 0), {0.375f, 2}, {7.0f, 4}, {std::nanf(""), 0}}) {
        slider->SetValue(value);
        EXPECT_EQ(slider->StepIndex(), step) << value;
    }
}

TEST_F(ControlsTest, ADraggedNodeKeepsItsGripUnderAScaledCameraUntilItIsPinned) {
    Node* table = Build(R"(
        name: Table
        scale: 0.003
        Camera: {depth: 1}
        children: [{name: Card, rot: [0, 0, 30], HitArea: {size: 100}, Draggable: {}}])");
    Node* card = table->FindChild("Card");
    Drag({20, 10}, {220, -290});
    card->Get<Draggable>()->SetEnabled(false);
    Move({0, 0});
    // The finger moved by (200, -300), and so did the card, whatever the table's scale, its own
    // rotation or the spot where it was gripped. The last move came after disabling and has no
    // effect.
    EXPECT_LT(glm::distance(card->LocalPosition(), Vec3(200, -300, 0)), 0.1f);
}

TEST_F(ControlsTest, AnAnchorHoldsItsNodeAtAPointOfTheView) {
    Node* node = Build("{name: A, scale: 2, Anchor: {point: [1, 0], offset: [-10, 20]}}");
    RunFrames(2);
    // The corner is at (375, -667), and the offset is added unscaled: 375 - 10 = 365 and -667 + 20
    // = -647. The node's scale of 2 does not double it.
    EXPECT_LT(glm::distance(node->WorldPosition(), Vec3(365, -647, 0)), 0.1f);
}

TEST_F(ControlsTest, ATypewriterCountsCharactersAndFinishesOnce) {
    Node* node = Build("{name: T, Label: {}, Typewriter: {}}");
    auto* typewriter = node->Get<Typewriter>();
    const Label* label = node->Get<Label>();
    std::string heard;
    typewriter->LetterTyped().Add(typewriter, [&] { heard += "."; });
    typewriter->Finished().Add(typewriter, [&] { heard += "!"; });

    typewriter->Type("こんにちは", 0.1f);
    RunSeconds(0.25);
    EXPECT_EQ(label->VisibleLetters(), 2);
    RunSeconds(0.3);
    typewriter->Finish();
    // At 0.1 seconds a letter, all five are out after 0.55 seconds, so Finish here must not add a
    // second "!".
    EXPECT_EQ(heard, ".....!");

    typewriter->Restart();
    typewriter->Finish();
    // Letters skipped by Finish are not reported one by one; only the end is.
    EXPECT_EQ(heard, ".....!!");
    EXPECT_EQ(label->VisibleLetters(), Label::kAllLetters);

    typewriter->Restart();
    typewriter->SetEnabled(false);
    // Restarting while disabled shows the whole text, so no label stays empty waiting for a
    // typewriter that does not run.
    typewriter->Restart();
    EXPECT_FALSE(typewriter->IsTyping());
    EXPECT_EQ(label->VisibleLetters(), Label::kAllLetters);
}

}  // namespace
