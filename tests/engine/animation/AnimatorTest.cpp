/*
 * Checks how an Animator picks states and mixes what they show: parameters, triggers, fades,
 * layers and replaced clips. Each test writes a small state machine, changes parameters between
 * frames, and reads the current state or the resulting pose. A Step of zero length lets pending
 * changes take effect without moving time, so the expected angles can be worked out exactly.
 */
#include "AnimationTest.h"

using namespace engine;

namespace {

class AnimatorTest : public AnimationTest {
protected:
    std::string_view State(int a_layer = 0) const { return m_animator->CurrentState(a_layer).m_name; }

    /// Sets IsOpen and waits as a window does: it notes the state a frame later, then waits for its end or a change.
    double SecondsToSettle(bool a_isOpen) {
        // The change takes one frame to reach the state machine, and that frame is counted, so a
        // window that is already settled gives 1/60. The limit of 600 frames, ten seconds, turns a
        // wait that would never end into a wrong result.
        m_animator->SetBool("IsOpen", a_isOpen);
        RunFrames();
        const std::string_view noted = State();
        int frames = 1;
        for (; State() == noted && m_animator->CurrentState().m_normalizedTime < 1 && frames < 600; ++frames)
            RunFrames();
        return frames / 60.0;
    }
};

TEST_F(AnimatorTest, AWaitLastsAsLongAsTheOpeningOrClosingAndAlwaysEnds) {
    // Slightly longer than a frame of 1/60, so the one frame that SecondsToSettle counts at least
    // still passes as 0. For 0.28 s it accepts 16 or 17 frames.
    constexpr double kFrame = 1.0 / 59;
    // The wave gives the open window a motion without an end; waiting on it must end all the same.
    Animate("extends: open_pop\nstates: {Shown: {Arm.rot: wave 5 3}}");
    EXPECT_NEAR(SecondsToSettle(false), 0, kFrame) << "closed already";
    EXPECT_EQ(m_root->Alpha(), 0);
    EXPECT_NEAR(SecondsToSettle(true), 0.28, kFrame);
    EXPECT_EQ(m_root->Alpha(), 1);
    EXPECT_EQ(m_root->LocalScale(), Vec3(1));
    RunSeconds(4);
    EXPECT_NEAR(SecondsToSettle(true), 0, kFrame) << "open already";
    EXPECT_NEAR(SecondsToSettle(false), 0.16, kFrame);
    EXPECT_EQ(m_root->Alpha(), 0);

    m_animator->SetBool("IsOpen", true);
    // Closing begins three frames into the opening and must still take its whole 0.16 s.
    RunFrames(3);
    EXPECT_NEAR(SecondsToSettle(false), 0.16, kFrame) << "closed while opening";
    m_root->SetActive(false);
    EXPECT_NEAR(SecondsToSettle(true), 0, kFrame) << "switched off";
}

TEST_F(AnimatorTest, DeactivationResetsButKeepsWhatIsSetAfterIt) {
    Animate("extends: open_rise");
    SecondsToSettle(true);
    m_animator->SetBool("IsOpen", false);
    RunFrames(5);
    // Switched off in the middle of closing, the animator has to jump straight to its first state.
    m_root->SetActive(false);
    EXPECT_EQ(State(), "Hidden");

    // Set while the node is inactive. Switching the node on must not reset it again, or the window
    // would stay hidden.
    m_animator->SetBool("IsOpen", true);
    m_root->SetActive(true);
    Step();
    EXPECT_EQ(State(), "Open");
    RunSeconds(1);
    EXPECT_EQ(m_root->LocalPosition().y, 0);

    m_root->SetActive(false);
    EXPECT_FALSE(m_animator->GetBool("IsOpen"));
}

TEST_F(AnimatorTest, PlayOverrulesEarlierParameterChangesOnly) {
    Animate("extends: open_fade");
    SecondsToSettle(true);
    // Both calls come before the next frame. The later Play wins, so the state is Hidden at once
    // and the closing animation is skipped.
    m_animator->SetBool("IsOpen", false);
    EXPECT_TRUE(m_animator->Play("Hidden"));
    Step();
    EXPECT_EQ(State(), "Hidden");
    m_animator->Play("Hidden");
    // The other way round: this change comes after Play and therefore still counts.
    m_animator->SetBool("IsOpen", true);
    Step();
    EXPECT_EQ(State(), "Open");
}

TEST_F(AnimatorTest, TriggersLatchReachEveryLayerAndPlayInTheOrderFired) {
    Animate(R"(
params: {Wake: trigger}
triggered: true
states:
  Run: {length: 1}
  Sleep: {length: 1, to: {Run: Wake and after .5}}
  Hit: {length: 1, next: Run}
layers:
  Face: {states: {Calm: {}, Wince: {on: Hit}}}
)");
    // All fired before one frame. Hit plays first because no state is called Wake or Unknown,
    // Sleep waits its turn behind it, and Wake stays set until a transition uses it.
    for (const char* name : {"Wake", "Unknown", "Hit", "Sleep"}) m_animator->SetTrigger(name);
    Step();
    EXPECT_EQ(State(), "Hit");
    EXPECT_EQ(State(m_animator->FindLayer("Face")), "Wince");
    // Two frames of 0.25 s bring Sleep to .5. The zero-length Step that follows takes its
    // transition to Run, which needs both that time and the Wake fired at the start, and uses Wake
    // up.
    RunFrames(2, 0.25);
    EXPECT_EQ(State(), "Sleep");
    Step();
    EXPECT_EQ(State(), "Run");
    EXPECT_FALSE(m_animator->GetBool("Wake"));

    m_animator->SetTrigger("Hit");
    // Two seconds overshoot Hit's length of 1, yet the change to Run waits for the next frame.
    Step(2);
    EXPECT_EQ(State(), "Hit") << "the end of a state can be seen for a frame";
    m_animator->SetTrigger("Sleep");
    // Withdrawn before a frame has seen it, so Hit goes on to its own next state, Run, and not to
    // Sleep.
    m_animator->ResetTrigger("Sleep");
    Step();
    EXPECT_EQ(State(), "Run");
}

TEST_F(AnimatorTest, AnInterruptedFadeGoesOnFromWhatIsShownButRootMotionCuts) {
    Animate(R"(
triggered: true
fade: 1
states:
  Up: {Arm.rot: 40, .motion: 3 0}
  Down: {Arm.rot=: -15}
  Rest: {}
)");
    m_animator->SetTrigger("Down");
    Step(0.5);
    // Up adds 40 to the rest angle of 5, and Down sets -15 outright. Halfway through the fade that
    // is (45 - 15) / 2 = 15. Up's motion is not blended in, so the root stays at 0.
    EXPECT_EQ(ArmAngle(), 15);
    EXPECT_EQ(m_root->LocalPosition().x, 0);
    EXPECT_TRUE(m_animator->IsInState("Down") && m_animator->IsShowing("Up"));

    m_animator->SetTrigger("Rest");
    Step(0.5);
    // The new fade starts from the 15 on show and heads for the rest angle 5: 10 after half a
    // second, 5 after a whole one.
    EXPECT_EQ(ArmAngle(), 10);
    EXPECT_EQ(m_animator->CurrentState().m_normalizedTime, 0.5f) << "a bare pose lasts as long as its fade";
    Step(0.5);
    EXPECT_EQ(ArmAngle(), 5);
    EXPECT_FALSE(m_animator->IsInTransition());
}

TEST_F(AnimatorTest, LayersReplaceOrAddByTheirWeight) {
    Animate(R"(
params: {Pace: -0.25}
states: {Walk: {loop: true, speed: Pace, Arm.rot: '0 0, 1 40', .face: calm}}
layers:
  Aim: {weight: 0, states: {Aim: {Arm.rot: 90, .face: keen}}}
  Shiver: {additive: true, states: {Shiver: {Arm.rot: 1}}}
)");
    Step(1);
    // Walk runs backwards at a quarter of normal speed, so after one second the loop stands at
    // 0.75 and gives 30. Aim has no weight yet, and Shiver adds 1 on top of the rest angle.
    EXPECT_EQ(ArmAngle(), 5 + 30 + 1);
    EXPECT_EQ(m_puppet->m_face, "calm");
    m_animator->SetLayerWeight(1, 0.5f);
    Step();
    // At weight 0.5 the angle lies midway between Walk's 30 and Aim's 90. Text cannot be mixed, so
    // the face changes over entirely.
    EXPECT_EQ(ArmAngle(), 5 + 60 + 1);
    EXPECT_EQ(m_puppet->m_face, "keen");
}

TEST_F(AnimatorTest, ClipsAreReplacedByAnExtendingFileOrOnOneInstance) {
    WriteAsset("animators/base.yaml", "clips: {Stance: {Arm.rot: 1}}\nstates: {Idle: {clip: Stance}}");
    Animate("extends: base\nclips: {Stance: {Arm.rot: 2}, Armed: {Arm.rot: 3}}");
    // Copied before the override, so it shows whether the override stays with one instance: the
    // twin keeps the extending file's 2 and reads 5 + 2 = 7, while the original moves to 5 + 3 =
    // 8.
    const Node* twin = Instantiate(*m_root);
    Step();
    EXPECT_FALSE(m_animator->OverrideClip("Stance", ClipHandle::Find("figure/Missing")));
    EXPECT_TRUE(m_animator->OverrideClip("Stance", ClipHandle::Find("figure/Armed")));
    Step();
    EXPECT_EQ(ArmAngle(), 8);
    EXPECT_EQ(twin->FindNearest("Arm")->LocalAngles().z, 7);
}

}  // namespace
