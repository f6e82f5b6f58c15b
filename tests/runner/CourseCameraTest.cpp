// The course camera and the effects on it.
#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "runner/RunTest.h"
#include "runner/camera/RZT_Camera.h"
#include "runner/camera/RZT_CameraBlur.h"
#include "runner/camera/RZT_CameraPostEffect.h"
#include "runner/camera/RZT_CameraRadialBlur.h"
#include "runner/camera/RZT_Flash.h"

namespace {

using CourseCameraTest = RunTest;

TEST_F(CourseCameraTest, AFlashPeaksAtHalfTimeAndThenDropsToHalf) {
    Start();
    const Sprite& white = *Find<RZT_Flash>().GetNode()->Get<Sprite>();
    Hub::Flash(0.6f, 0.41f);
    // The alpha climbs to 0.6 in half of 0.41 s, so after 6 frames of 1/60 s it is 0.6 * 0.1 /
    // 0.205 = 0.29. It then drops to 0.3 and fades out within a further quarter of the time, which
    // gives 0.266 at frame 13 and nothing at frame 19.
    for (const auto& [frames, alpha] : {std::pair{6, 0.29f}, {6, 0.585f}, {1, 0.266f}, {6, 0.0f}}) {
        m_game.RunFrames(frames);
        EXPECT_NEAR(white.GetColor().a, alpha, 0.01f);
    }
}

TEST_F(CourseCameraTest, TheHalfZoomEndsOnItsTargetAndAskingAgainDoesNotRestartIt) {
    WriteAsset("templates/Follower.yaml",
               "{pos: [0, 0, -80], Camera: {layers: Marker}, RZT_Camera: {m_camera: ., m_halfZoomOffset: [9, 6, 40]}}");
    auto* camera = Instantiate<RZT_Camera>(Template("Follower"));
    Node* target = Node::Create("Target");
    target->SetLocalPosition({10, 2, 0});
    camera->StartTask(camera->CoSetup(target));
    // The second request comes 0.55 s after the first. If it began the zoom anew, the camera would
    // have had only the last 0.55 s to reach its place.
    for (int half = 0; half < 2; ++half) {
        camera->SetHalfZoom(true);
        m_game.Wait(0.55);
    }
    EXPECT_LT(glm::distance(camera->GetNode()->LocalPosition(), Vec3(10, 4, -60)), 0.01f);
}

TEST_F(CourseCameraTest, EachScreenEffectChangesThePictureOnlyWhileItIsOn) {
    Start();
    // Pictures are compared as encoded bytes, so a single changed pixel counts. Comparing inside
    // EXPECT_TRUE keeps a failure from printing them.
    const auto picture = [] { return Screen::Capture().EncodePng(); };
    Hub::RadialBlur()->Activate({}, 0.1f, 0.3f);
    m_game.Wait(0.15);
    const auto blurred = picture();
    Hub::RadialBlur()->SetEnabled(false);
    const auto plain = picture();
    EXPECT_TRUE(blurred != plain);

    Hub::CameraSepia()->SetStrength(0.5f);
    EXPECT_TRUE(picture() != plain);
    Hub::CameraSepia()->SetStrength(0);
    EXPECT_TRUE(picture() == plain);

    auto* motionBlur = Hub::CameraSepia()->GetNode()->Get<RZT_CameraBlur>();
    motionBlur->SetEnabled(true);
    // The result is dropped: this puts a picture drawn with the blur on before the one that is
    // compared.
    picture();
    m_game.Wait(0.2);
    const auto trailing = picture();
    motionBlur->SetEnabled(false);
    EXPECT_TRUE(picture() != trailing);
}

}  // namespace
