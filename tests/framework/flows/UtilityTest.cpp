/*
 * Checks small helpers whose results can be worked out by hand: random numbers, node transforms,
 * animation waits, fades, scrolling, filters and touch trails. The generator test needs no game;
 * the others run inside one, where Wait and RunFrames let the helpers advance. Slomo changes the
 * game's time scale but not the length of a Wait, which is what the scaled-time tests rely on.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/BlurEffect.h"
#include "engine/graphics/Material.h"
#include "framework/effects/KVO_CameraFilter.h"
#include "framework/effects/KVO_SystemFilter.h"
#include "framework/flows/FlowTest.h"
#include "framework/particles/KVO_Particle.h"
#include "framework/util/KVO_Rand.h"
#include "framework/util/KVO_TransformExtensions.h"
#include "framework/util/KVO_WaitForAnimation.h"

namespace {

using UtilityTest = FlowTest;

TEST(KVO_RandTest, GivesTheKnownSequenceAndStepsOnceForAnyRange) {
    KVO_Rand random;
    random.InitRand(1);
    EXPECT_EQ(random.GetRandRange(0, 2147483647), 1103527590);
    EXPECT_EQ(random.GetRandRange(4, 4), 4);
    EXPECT_EQ(random.GetRandRange(9, 2), 9);
    // The equal and the reversed range above each used up a step, so this is the fourth draw. The
    // span from -5 holds 2147483653 values, more than a 32-bit int can count.
    EXPECT_EQ(random.GetRandRange(-5, 2147483647), 1147902781 - 5);
    EXPECT_FLOAT_EQ(random.GetRand(), 2035015475.0f / 2147483648.0f);
}

TEST_F(UtilityTest, TransformHelpersKeepTheOtherAxesAndSearchDepthFirst) {
    using namespace KVO_TransformExtensions;
    Node* top = Node::Create("Top");
    Node* deep = Node::Create("Twin", Node::Create("Arm", top));
    Node::Create("Twin", top);
    // A breadth-first search would return the other Twin, which is a direct child of Top.
    EXPECT_EQ(FindRecursively(top, "Twin"), deep);

    SetPosition(top, 1, 2, 3);
    SetPositionY(deep, 5);
    // All nodes start at Top's world position (1, 2, 3). Raising deep to world height 5 puts it 5
    // - 2 = 3 above its parent and leaves x and z alone.
    EXPECT_EQ(deep->LocalPosition(), Vec3(0, 3, 0));
    SetLocalEulerAnglesZ(top, 30);
    AddEulerAnglesZ(deep, 20);
    EXPECT_NEAR(deep->LocalAngles().z, 20, 1e-3);
}

TEST_F(UtilityTest, AnAnimationWaitEndsWithTheStateItSampled) {
    WriteAsset("templates/Puppet.yaml",
               "Animator: {animator: {states: {Long: {length: 1, loop: true}, Other: {length: 9}}}}");
    const auto framesWaited = [this](const std::function<void(Animator*)>& a_interruption) {
        Animator* animator = Instantiate<Animator>(Template("Puppet"));
        KVO_WaitForAnimation wait(animator);
        int frames = 0;
        // The cap of 100 frames ends a wait that would otherwise hang the test. An interruption
        // happens before frame 9 is run, so a wait that notices it at the next check returns 10.
        for (; wait.keepWaiting() && frames < 100; ++frames) {
            if (frames == 9 && a_interruption) a_interruption(animator);
            m_game.RunFrames();
        }
        return frames;
    };
    EXPECT_NEAR(framesWaited({}), 60, 2);
    // Other lasts 9 seconds, so a wait that went on to follow the new state would run into the
    // cap.
    EXPECT_EQ(framesWaited([](Animator* a_animator) { a_animator->Play("Other"); }), 10);
    EXPECT_EQ(framesWaited([](Animator* a_animator) { a_animator->GetNode()->SetActive(false); }), 10);
    EXPECT_EQ(framesWaited([](Animator* a_animator) { a_animator->GetNode()->Destroy(); }), 10);
}

TEST_F(UtilityTest, AFadeRunsInScaledTimeAndAnInstantOneTakesNoFrame) {
    KVO_Fade* fade = KVO_System::Fade();
    fade->StartTask(fade->CoWhiteOut(0));
    EXPECT_EQ(fade->MaskColor(), Color::White());
    m_game.Command("Slomo 0.5");
    fade->StartTask(fade->CoBlackIn(1));
    m_game.Wait(0.5);
    // Half a second at half speed is 0.25 s of a one-second fade, which leaves 1 - 0.25 = 0.75 of
    // the mask.
    EXPECT_NEAR(fade->MaskColor().a, 0.75f, 0.02f);
}

TEST_F(UtilityTest, AScrollerMovesItsMaterialInScaledTime) {
    WriteAsset("templates/Belt.yaml",
               "{Sprite: {}, Material: {}, KVO_MaterialOffsetScroll: {m_renderer: ., m_offsetSpeed: [0.1, 0]}}");
    m_game.Command("Slomo 2");
    const Material* material = Instantiate<Material>(Template("Belt"));
    m_game.Wait(1);
    // The expected offset is 0.1 per second times speed 2 times one second.
    EXPECT_NEAR(material->TextureOffset().x, 0.2f, 0.01f);
}

TEST_F(UtilityTest, FiltersSettleExactlyAndLeaveNothingOn) {
    KVO_CameraFilter* filter = Shared().FilterCamera();
    const Node* dimming = filter->GetNode()->FindChild("Dimming");
    const BlurEffect* blur = filter->GetNode()->Get<BlurEffect>();
    filter->Activate(KVO_CameraFilter::Type::HalfBlack);
    // Asked for right after HalfBlack, Blur must not take hold; the same type works further down,
    // once the first filter has settled.
    filter->SetActive(true, KVO_CameraFilter::Type::Blur);
    KVO_System::SystemFilter()->Activate();
    m_game.Wait(0.3);
    // The comparison is exact, so a fade has to land on its target and not merely come close.
    EXPECT_EQ(dimming->Alpha(), 0.5f);
    EXPECT_EQ(KVO_System::SystemFilter()->GetNode()->Alpha(), 0.5f);
    EXPECT_FALSE(blur->IsEnabled());
    filter->Activate(KVO_CameraFilter::Type::Blur);
    m_game.Wait(0.3);
    EXPECT_EQ(blur->BlurSize(), 3);
    filter->Deactivate();
    m_game.Wait(0.3);
    EXPECT_EQ(dimming->Alpha(), 0);
    EXPECT_FALSE(blur->IsEnabled() || filter->GetNode()->Get<Camera>()->IsEnabled());
}

TEST_F(UtilityTest, ATrailFollowsTheFingerAndFadesWhenItLifts) {
    m_game.Press({100, 100});
    m_game.Move({475, 667});
    std::vector<float> places;
    for (const KVO_Particle* effect : TheWorld().FindAll<KVO_Particle>())
        places.push_back(effect->GetNode()->WorldPosition().x);
    // World x is 0 at screen x 375, so the press at 100 gives -275 and the move to 475 gives 100.
    EXPECT_THAT(places, testing::UnorderedElementsAre(testing::FloatNear(-275, 1), testing::FloatNear(100, 1)));
    m_game.Release();
    m_game.Wait(3);
    for (const KVO_Particle* effect : TheWorld().FindAll<KVO_Particle>()) EXPECT_TRUE(effect->IsReady());
}

}  // namespace
