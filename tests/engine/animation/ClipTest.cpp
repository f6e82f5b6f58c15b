/*
 * Covers what moves things over time: easing curves, the tracks and events of clips, the
 * ClipPlayer and the Tween. Most tests write a clip in YAML, step a known number of seconds and
 * compare the pose with values worked out from the figure's rest pose. Others feed in faulty clips
 * and demand the file and line of the mistake. ClipTest and TweenTest are two names for the same
 * fixture.
 */
#include "AnimationTest.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Easing.h"
#include "engine/animation/Tween.h"
#include "engine/host/AssetCheck.h"

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

namespace {

using ClipTest = AnimationTest;
using TweenTest = AnimationTest;

TEST(EasingTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    constexpr int kSteps = 1000;
    for (const std::string side : {"in", "out", "inOut"}) {
        for (const char* shape : {"Sine", "Quad", "Cubic", "Expo", "Back", "Elastic", "Bounce"}) {
            const Easing ease = Easing::Parse(side + shape).value();
            for (int step = 0; step < kSteps; ++step) {
                // Neighbouring samples lie a thousandth apart, so even the steep parts of Expo and
                // Elastic stay within 0.03, while a break in a curve would exceed it.
                ASSERT_NEAR(ease(float(step) / kSteps), ease(float(step + 1) / kSteps), 0.03) << side << shape << step;
            }
        }
    }
    EXPECT_GT((*Easing::Parse("outBack"))(0.7f), 1);
}

TEST_F(ClipTest, TransformTracksBuildOnTheRestPoseAndLeaveOtherAxesToCode) {
    Animate(R"(
states:
  Wave:
    Arm.rot: 0 0, 1 40 inQuad
    Body/Arm.y: 0 0, 1 8
    Arm.scale: 0 1, 1 (2 3)
    .x=: 7
    Body,Tail?.y: wave 4 2
)");
    Step();
    // Moves the arm from code between two frames. The clip drives only its y, so this x has to
    // survive.
    m_arm->SetLocalPosition({-3, 0, 0});
    Step(0.5);
    // At half time inQuad gives 0.25, so the angle is 5 + 40 * 0.25 = 15. The height is 20 + 4,
    // and the scale is 2 times (1.5, 2).
    EXPECT_FLOAT_EQ(ArmAngle(), 15);
    EXPECT_EQ(m_arm->LocalPosition(), Vec3(-3, 24, 0));
    EXPECT_EQ(m_arm->LocalScale(), Vec3(3, 4, 1));
    EXPECT_EQ(m_root->LocalPosition().x, 7);

    Step(1);
    EXPECT_FLOAT_EQ(ArmAngle(), 45) << "keys hold after the end";
    // The wave swings by 4 with a period of 2 s. At 1.5 s it is three quarters through, at its
    // lowest point.
    EXPECT_FLOAT_EQ(m_arm->Parent()->LocalPosition().y, -4) << "waves go on";
}

TEST_F(ClipTest, FieldsGlideOrStepAndThenReturnToRest) {
    Animate(R"(
triggered: true
states:
  Act:
    .glow: 0 0, 1 4
    .Puppet.gaze: 0 0, 1 (2 6)
    .color: 0 black, 1 white/0
    .lit: 0 off, .5 on
    .mood: 0 Glad, .6 Cross
    .face: 0 open, .5 shut
    .Puppet.enabled: off
    Arm.active: off
  Rest: {}
)");
    Step(0.5);
    // Numbers, vectors and colours lie halfway between their keys here. The mood still holds its
    // first key, since the next comes at .6, while the face has just reached its key at .5.
    EXPECT_EQ(m_puppet->m_glow, 2);
    EXPECT_EQ(m_puppet->m_gaze, Vec2(1, 3));
    EXPECT_EQ(m_puppet->m_color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(m_puppet->m_mood, Puppet::Mood::Glad);
    EXPECT_EQ(m_puppet->m_face, "shut");
    EXPECT_TRUE(m_puppet->m_isLit && !m_puppet->IsEnabled() && !m_arm->IsActive());

    const int changes = m_puppet->m_changeCount;
    // No time passes, so the pose stays the same. A needless write would show up as another call
    // of OnFieldsChanged.
    Step();
    EXPECT_EQ(m_puppet->m_changeCount, changes) << "a still pose writes nothing";

    m_animator->SetTrigger("Rest");
    Step();
    EXPECT_EQ(m_puppet->m_color, Color::White());
    EXPECT_EQ(m_puppet->m_face, "plain");
    EXPECT_TRUE(!m_puppet->m_isLit && m_puppet->IsEnabled() && m_arm->IsActive());

    // Once the rest values are restored, the fields belong to the code again; a clip that kept
    // writing them would undo these two.
    m_puppet->m_glow = 9;
    m_puppet->m_face = "own";
    Step(1);
    EXPECT_EQ(m_puppet->m_glow, 9);
    EXPECT_EQ(m_puppet->m_face, "own");
}

TEST_F(ClipTest, EventsFireOncePerCrossingAtAnySpeed) {
    Animate("states: {Loop: {loop: true, events: '0 Note a, .5 Note b, 1 Note c, .5 Absent?'}}");
    // Each pair is a speed and the notes expected from one second at it. Speed 2 goes from 0.5 to
    // 2.5 and passes 1, 0 and .5 twice, hence "cabcab"; -1 then goes back from 0.75 across .5, 0
    // and 1. Speed 0 must not repeat an event on which the clip stands.
    const std::pair<float, const char*> kSteps[] = {{0, "a"},      {0, ""},     {0.5f, "b"}, {0, ""},
                                                    {2, "cabcab"}, {0.25f, ""}, {-1, "bac"}};
    for (const auto& [speed, notes] : kSteps) {
        m_animator->SetSpeed(speed);
        Step(1);
        EXPECT_EQ(std::exchange(m_puppet->m_notes, ""), notes) << speed;
    }
}

TEST_F(ClipTest, AnEventMayRedirectTheAnimatorOrDestroyWhatItMoves) {
    Animate(R"(
triggered: true
states:
  First: {events: .5 Note a, Arm.rot: 10}
  Second: {events: 0 Note b, Arm.rot: 20}
)");
    m_puppet->m_onNote = [&] {
        // On the second event the notes read "ab", so the hook returns at once. That keeps the
        // Advance below from calling itself without end.
        if (m_puppet->m_notes != "a") return;
        m_arm->Destroy();
        m_animator->SetTrigger("Second");
        // Runs the animator again from inside its own event, after the arm it was moving has been
        // destroyed. Each event must still arrive exactly once.
        m_animator->Advance(0.001f);
    };
    RunFrames(3, 1);
    EXPECT_EQ(m_puppet->m_notes, "ab");
}

TEST_F(ClipTest, FaultsNameTheirFileAndLine) {
    const std::pair<const char*, const char*> kCases[] = {
        {"Leg.rot: 5", "no node 'Leg'"},
        {"Arm.glow: 5", "no component with a field 'glow'"},
        {".Sprite.glow: 5", "no Sprite with a field"},
        {"alpha: 5", "unknown key 'alpha'"},
        {".alpha: 0 1", "a track is a constant"},
        {".rot: 0 0, 1 5 outBak", "outBak"},
        {".rot: 1 0, .5 5", "must rise"},
        {".pos: 0 (1 2), 1 (1 2 3)", "1 or 3 numbers"},
        {".color: 0 white, 1 mauve", "a colour"},
        {".lit: wave 1 1", "takes keys"},
        {".mood: Sulky", "one of Calm"},
        {"events: 0 Shout", "receives the event 'Shout'"},
        {"when: Missing > 1", "not among the params"},
        {"next: Gone", "no state 'Gone'"},
        {"clip: motions/Gone", "no clip"},
        {"clip: Idle", "in a circle"},
    };
    for (const auto& [line, message] : kCases) {
        // Every case writes the same figure.yaml. The old figure has to go and unused assets have
        // to be unloaded first, or the animator could be given the file of the case before.
        if (m_root) std::exchange(m_root, nullptr)->Destroy();
        Step();
        Assets().UnloadUnused();
        const std::string error = DataErrorOf([&] {
            Animate(std::string("states:\n  Idle:\n    ") + line);
            m_animator->SetEnabled(false);
            m_animator->OnCheck();
        });
        EXPECT_THAT(error, AllOf(HasSubstr("figure.yaml:3"), HasSubstr(message))) << line;
    }
}

TEST_F(ClipTest, TheAssetCheckReachesUnusedClipsAndEveryUserOfOne) {
    // No animator or template uses this file, so only a check that goes through the files
    // themselves can reach it.
    WriteAsset("animators/spare.yaml", "clips: {Turn: {.rot: 1 x}}");
    WriteAsset("animators/figure.yaml", "states: {Idle: {}, Later: {.sprite: nowhere}}");
    // The sprite in figure.yaml can be judged only on a node that has a Sprite, as this one has.
    // The clip written here has a fault of its own, an event that nothing receives, and that one
    // is reported against the template.
    WriteAsset("templates/Doll.yaml",
               "{Sprite: {}, Animator: {animator: figure}, ClipPlayer: {clip: {events: 0 Boo}}}");
    const auto faults = AssetCheck().Run();
    for (const char* place : {"spare.yaml:1", "figure.yaml:1", "Doll.yaml:1"}) {
        EXPECT_THAT(faults, testing::Contains(HasSubstr(place)));
    }
}

TEST_F(ClipTest, APlayerEndsOnItsLastPoseAndStartsAgainWhenSwitchedOn) {
    BuildFigure("ClipPlayer: {clip: {Arm.rot: '0 0, 1 10'}}");
    auto* player = m_root->Get<ClipPlayer>();
    Step(0.75);
    EXPECT_TRUE(player->IsPlaying());
    // Brings the time to 1.5 s, past the last key at 1, so the pose holds at 5 + 10 = 15.
    Step(0.75);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(ArmAngle(), 15);

    m_root->SetActive(false);
    m_root->SetActive(true);
    Step(0.5);
    // Half of the 10 on top of the rest angle 5. Had the restart taken the final pose of 15 for
    // its rest, this would read 20.
    EXPECT_EQ(ArmAngle(), 10) << "the rest pose has not drifted";
}

TEST_F(TweenTest, FollowsItsModeAfterItsDelay) {
    const std::pair<std::string, float> kCases[] = {{"once", 8}, {"loop", 2}, {"pingPong", 6}};
    for (const auto& [mode, x] : kCases) {
        BuildFigure("Tween: {property: pos, from: [0, 1], to: [8, 1], duration: 2, delay: 1, mode: " + mode + "}");
        // 3.5 s less the delay of 1 leave 2.5 s, or 1.25 runs of 2 s. "once" stays at 8, "loop" is
        // a quarter into its second run at 2, and "pingPong" has come back by a quarter to 6.
        RunFrames(7, 0.5);
        EXPECT_EQ(m_root->LocalPosition(), Vec3(x, 1, 0)) << mode;
        EXPECT_EQ(m_root->Get<Tween>()->IsPlaying(), mode != "once");
    }
}

TEST_F(TweenTest, CanBeParkedAtAFactorAndPlayedOn) {
    BuildFigure("Tween: {property: color, from: black, to: white, mode: pingPong}");
    auto* tween = m_root->Get<Tween>();
    // Past its first run, the tween is on its way back when it is parked.
    Step(1.25);
    tween->SetFactor(0.25f);
    tween->Stop();
    Step(1);
    EXPECT_EQ(m_puppet->m_color.r, 0.25f);
    // Turns the direction round as well: a quarter of a second later the factor has risen from
    // 0.25 to 0.5, where going on backwards would have brought it to 0.
    tween->PlayForward();
    Step(0.25);
    EXPECT_EQ(m_puppet->m_color.r, 0.5f);
}

}  // namespace
