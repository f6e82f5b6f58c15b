/*
 * Checks the parts of a battle that only change what is seen: a screen filter, the shaking and
 * blurring of the camera, rain and swinging bones. Each of these tests creates its component on a
 * new node or template, or takes the one in the running battle, sets it going and reads the values
 * it reaches. The reuse list is tested at the end by itself, without a battle.
 */
#include "FightTest.h"
#include "battle/character/KVO_SwingBone2D.h"
#include "battle/effects/CameraPostEffect.h"
#include "battle/effects/CameraRadialBlur.h"
#include "battle/effects/LQM_RainController.h"
#include "battle/effects/LQM_Shaker.h"
#include "battle/objects/LQM_ReuseList.h"
#include "engine/graphics/ParticleEmitter.h"

using PresentationTest = FightTest;

TEST_F(PresentationTest, AFilterFadesAtItsSpeedAndSwitchesItselfOffAtZero) {
    auto* filter = Node::Create("Filter")->Add<LQM::CameraPostEffect>();
    // The filter starts at strength 1 and loses 0.5 a second: 0.5 is left after one second and
    // nothing after two.
    filter->Fade(0, 0.5f);
    m_game.Wait(1);
    EXPECT_NEAR(filter->Strength(), 0.5f, 0.02f);
    m_game.Wait(1.05);
    EXPECT_EQ(filter->Strength(), 0);
    EXPECT_FALSE(filter->IsEnabled());
    // A fade to 0 has no way to go from here, so it must not switch the filter back on.
    filter->Fade(0, 1);
    EXPECT_FALSE(filter->IsEnabled());

    // Both fades are asked for before a frame runs. If the first one held, the strength would be
    // about 0.5 at the check.
    filter->Fade(1, 1);
    filter->Fade(0, 1);
    m_game.Wait(0.5);
    EXPECT_EQ(filter->Strength(), 0) << "the later fade holds";
}

TEST_F(PresentationTest, EffectsShakeAndBlurTheCameraForTheirTime) {
    const Node& camera = *Find<LQM_Shaker>().GetNode();
    const LQM::CameraRadialBlur& blur = *System::CameraRadialBlur();
    KVO_System::Particle()->Play("FX_finisher", Vec3(0));
    KVO_System::Particle()->Play("FX_Zone", Vec3(0));
    m_game.Wait(0.1);
    EXPECT_NE(camera.LocalPosition().y, 0);
    m_game.Wait(0.1);
    EXPECT_NEAR(blur.Strength(), 0.15f, 0.01f);
    const TemporaryFolder folder;
    // Nothing compares the picture; it is taken here because the blur is still on.
    m_game.Screenshot(folder.Path() + "/blurred.png");

    m_game.Wait(0.25);
    // The camera has to return to exactly zero, or each shake would leave it a little further off.
    EXPECT_EQ(camera.LocalPosition(), Vec3(0));
    EXPECT_FALSE(blur.IsEnabled());
}

TEST_F(PresentationTest, RainFollowsItsStrengthAndSlant) {
    WriteAsset("templates/Shower.yaml", R"(
LQM_RainController: {m_particleList: [[drops, Drops, 100, 200, 1, 1, 0, 50, true, Left, Middle, Right]]}
children:
  - {name: Drops, ParticleEmitter: {}}
  - {name: Left, pos: [-10, 0], rot: 90}
  - {name: Middle, pos: [0, 10]}
  - {name: Right, pos: [10, 0], rot: -90})");
    auto* rain = Instantiate<LQM_RainController>(Template("Shower"));
    rain->SetRainValueSlider(0.66f);
    rain->SetRainAngleSlider(-0.5f);
    m_game.RunFrames();
    const auto* drops = rain->GetNode()->GetBelow<ParticleEmitter>();
    // The rate lies between the 100 and 200 of the list: 100 + 0.66 * 100 = 166.
    EXPECT_NEAR(drops->Rate(), 166, 0.01f);
    // Half a slant to the left is half of the 90 degrees between Middle and Left. The emitter
    // moves along the arc, so x is -10 * sin 45 = -7.07, where a straight line would give -5.
    EXPECT_NEAR(drops->GetNode()->WorldPosition().x, -7.07f, 0.01f);
    EXPECT_NEAR(drops->GetNode()->LocalAngles().z, 45, 0.01f);
}

TEST_F(PresentationTest, ASwingBoneMirrorsWithItsCharacterAndRestsWithoutOne) {
    Node* worn = Node::Create("Ribbon", Player().GetNode());
    Node* loose = Node::Create("Ribbon");
    // Both bones get the same angle and component; only the parent differs.
    for (Node* bone : {worn, loose}) {
        bone->SetLocalAngles({0, 0, 20});
        bone->Add<KVO_SwingBone2D>();
    }
    Player().SetLRReverse(true);
    m_game.RunFrames();
    EXPECT_NEAR(worn->LocalAngles().z, -20, 0.01f);
    EXPECT_EQ(loose->LocalAngles().z, 20);
}

TEST(ReuseList, HandsOutTheOldestActiveItemWhenNoneIsIdle) {
    LQM::LQM_ReuseList<int> list;
    list.Setup(1, 1);
    list.Setup(2, 1);
    // The elements of a braced list are evaluated from left to right, so the three calls run in
    // the order written.
    const std::vector<int> handed{list.Activate(), list.Activate(), list.Activate()};
    EXPECT_THAT(handed, testing::ElementsAre(1, 2, 1));
    list.DeactivateAll();
    // With all items idle again, 2 comes first because 1 was handed out more recently.
    EXPECT_EQ(list.Activate(), 2);
}
