/*
 * Builds small nodes from templates written in the test and checks how their visual components
 * move, colour or draw them after a set number of frames. Make() spawns the node, RunFrames or
 * Wait lets its components work, and the result is read from the node, its material or a captured
 * picture.
 */
#include "battle/screens/ScreensTest.h"
#include "battle/visual/BakeMesh.h"
#include "battle/visual/CustomImage.h"
#include "battle/visual/TextFader.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SkinnedSprite.h"
#include "engine/widgets/Button.h"

namespace {

using BattleVisuals = ScreensTest;

TEST_F(BattleVisuals, AButtonSinksWhileHeldAndRisesWhenDisabled) {
    Node& button =
        Make("Sinker", "{use: BattleButton, layer: SystemUI, UIButton: {m_pressOffset: [0, -10, 0], m_animTime: 0.1}}");
    const Node& face = *button.FindChild("Face");
    m_game.RunFrames();
    m_game.Press({375, 667});
    m_game.RunFrames(2);
    // Caught halfway: two frames after the press the face has covered 5 of its 10 units.
    EXPECT_NEAR(face.LocalPosition().y, -5, 0.01);
    m_game.Wait(0.5);
    EXPECT_FLOAT_EQ(face.LocalPosition().y, -10);
    // The pointer is still down, so the rise has to come from the disabling and not from a
    // release.
    button.Get<Button>()->SetInteractable(false);
    m_game.RunFrames(3);
    EXPECT_NEAR(face.LocalPosition().y, -5, 0.01);
}

TEST_F(BattleVisuals, TheFaderSkipsSpacesAndEndsByItself) {
    const Node& text = Make("Faded", "{Label: {text: あ b}, TextFader: {}}");
    m_game.RunFrames(3);
    EXPECT_EQ(text.Get<Label>()->VisibleLetters(), 1);
    m_game.RunFrames(6);
    // The space takes no step of its own, so the count goes from 1 to 3 with the "b".
    EXPECT_EQ(text.Get<Label>()->VisibleLetters(), 3);
    m_game.RunFrames(6);
    EXPECT_FALSE(text.Get<TextFader>()->IsEnabled());

    // A fader without a label has nothing to fade. The frames only have to pass without a failure.
    Make("Bare", "{TextFader: {}}");
    m_game.RunFrames(3);
}

TEST_F(BattleVisuals, ColourAndPatternHelpersDriveTheirPicture) {
    const Node& picture = Make("Drifting", R"(
CustomImage: {sprite: kit/circle, mode: Tiled, color: white/0.5}
Material: {}
HsvUI: {m_hueSpeed: 2, m_saturation: 0}
MaterialParamHandler: {m_renderer: ., m_shininess: 3}
UIUVRectAnimation: {m_rawImageList: [.], m_xySpeed: [0.5, 0]}
)");
    m_game.Wait(1);
    const Material& material = *picture.Get<Material>();
    const CustomImage& image = *picture.Get<CustomImage>();
    // Both speeds count per unit of Wait: hue 2 * 1 = 2 and scroll 0.5 * 1 = 0.5, with some room
    // for frame timing.
    EXPECT_NEAR(material.GetFloat("_Hue"), 2, 0.05);
    EXPECT_EQ(material.GetFloat("_Sat"), 0);
    EXPECT_EQ(material.GetFloat("_Shininess"), 3);
    EXPECT_NEAR(image.Scroll().x, 0.5, 0.02);
    EXPECT_EQ(image.GetBlend(), Blend::Multiply);
    EXPECT_FLOAT_EQ(image.color().a, 0.75f);
}

TEST_F(BattleVisuals, FittersKeepTheLayoutsWidthInANarrowView) {
    const Camera& camera = *Make("Narrow", R"(
Camera: {layers: [], viewport: [0, 0, 0.820923, 1]}   # 1080 by 2340
HorizontalFOVFitter: {_camera: .}
UIResolutionChanger: {m_canvasScaler: .}
)")
                                .Get<Camera>();
    m_game.RunFrames();
    // The viewport is (1080 / 2340) / (750 / 1334) = 0.820923 of the full width. A 60 degree view
    // keeps its width when tan(30) / 0.820923 = 0.7033, which is 35.12 degrees, doubled to 70.24.
    EXPECT_NEAR(camera.FieldOfView(), 70.24, 0.05);
    EXPECT_NEAR(camera.Size() * 2 * camera.Aspect(), 750, 0.5);
}

TEST_F(BattleVisuals, TheTrailHandsItsFirstCopyDownTheChain) {
    const BakeMesh& trail = *Make("Trail", "{SkinnedSprite: {sprite: kit/circle}, BakeMesh: {}}").Get<BakeMesh>();
    m_game.RunFrames();
    ASSERT_EQ(trail.Copies().size(), 4U);
    // Moves the first copy away by hand, so its position can be followed: after eight frames it
    // has reached the third copy but not the fourth.
    trail.Copies()[0]->GetNode()->SetWorldPosition({9, 0, 0});
    m_game.RunFrames(8);
    EXPECT_EQ(trail.Copies()[2]->GetNode()->WorldPosition().x, 9);
    EXPECT_EQ(trail.Copies()[3]->GetNode()->WorldPosition().x, 0);
    EXPECT_EQ(TheWorld().FindAll<BakeMesh>().size(), 6U);
}

TEST_F(BattleVisuals, AfterImagesLinger) {
    Camera& camera =
        *Make("Ghosts", "{Camera: {layers: [], depth: 99, background: white}, AfterImageCamera: {m_intensity: 8}}")
             .Get<Camera>();
    // This picture is thrown away, but it leaves the white frame that lingers. Over black, about
    // half of its 255 remains: 128.
    Screen::Capture();
    camera.SetBackground(Color::Black());
    EXPECT_NEAR(*Screen::Capture().Pixel(10, 10), 128, 4);
}

}  // namespace
