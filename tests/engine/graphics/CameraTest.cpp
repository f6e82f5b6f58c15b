/*
 * Draws small scenes and reads pixels back to check cameras, letterboxing, screen effects, shaders
 * and saved captures. Shoot renders a frame into m_shot, and At and ChannelAt read that picture at
 * offsets from its centre. Where a filter can be either folded into the drawing or run as a pass
 * of its own, the tests draw both ways and compare pictures and fill cost. Folding is a setting of
 * the renderer, so a test that turns it off turns it on again afterwards.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/BlurEffect.h"
#include "engine/graphics/PixelTest.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/ShaderEffect.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

using CameraTest = PixelTest;

TEST_F(CameraTest, ConversionsAgreeWithWhatIsDrawn) {
    // Leaves the camera under test as the only one that draws.
    m_camera->SetActive(false);
    const Vec3 target(1, -0.5f, 2);
    Build("{pos: [1, -0.5, 2], Sprite: {sprite: test/red, size: 0.2}}");
    // The same world point is seen in perspective from above, through a camera scaled to a
    // hundredth, and through a turned one that fills only part of the screen.
    for (const char* yaml : {"{pos: [0, 3, -8], rot: [15, 0, 0], Camera: {projection: Perspective}}",
                             "{pos: [0, 0, 5], scale: 0.01, Camera: {}}",
                             "{rot: 40, Camera: {size: 3, viewport: [0.5, 0.1, 0.5, 0.3]}}"}) {
        SCOPED_TRACE(yaml);
        Camera* camera = Build(yaml)->Get<Camera>();
        const Vec2 point = camera->WorldToScreen(target);
        Shoot();
        // WorldToScreen counts from the corner of the screen, At from its centre.
        const Vec2 fromCenter = point - Screen::Size() / 2.0f;
        EXPECT_EQ(At(fromCenter.x, fromCenter.y), kRed);
        // The art is small enough to be gone 25 units to the side, so a hit means the point is
        // accurate.
        EXPECT_EQ(At(fromCenter.x + 25, fromCenter.y), kBlack);
        const Ray ray = camera->ScreenToRay(point);
        // The ray has to pass through the target, so the direction from its origin to the target
        // must be its own.
        EXPECT_NEAR(glm::distance(glm::normalize(target - ray.m_origin), ray.m_direction), 0, 1e-4);
        // Keeps this camera out of the next case's picture.
        camera->SetEnabled(false);
    }
}

TEST_F(CameraTest, LayersDepthAndTextures) {
    // Portrait draws the Enemy layer into a texture, which the last sprite shows at (0, 400).
    Node* root = Build(R"(
children:
  - {name: Over, Camera: {layers: UI, depth: 1}}
  - {name: Portrait, Camera: {layers: Enemy, size: 100, textureSize: 64, background: 0000FF, depth: 9}}
  - {layer: UI, Sprite: {sprite: test/green, order: -5}}
  - {layer: Enemy, Sprite: {sprite: test/quarters}}
  - {Sprite: {sprite: test/red, size: 200}}
  - {pos: [0, 400], Sprite: {camera: Portrait, size: 200}}
)");
    Shoot();
    // Green has the lowest order, yet it lies on top: its camera has the greater depth and paints
    // after the main one.
    EXPECT_EQ(At(-30, 30), kGreen);
    EXPECT_EQ(At(-30, 430), kRed);
    // Near the corner of the portrait no art is left, only the blue background of its camera.
    EXPECT_EQ(At(80, 480), kBlue);
    EXPECT_EQ(Camera::For(*root->Children()[2]), root->GetBelow<Camera>());

    // Now the UI camera paints before the main one, whose red art covers the green.
    root->GetBelow<Camera>()->SetDepth(-1);
    Shoot();
    EXPECT_EQ(At(0, 0), kRed);
}

TEST_F(CameraTest, AWideWindowIsLetterboxedAndALowResolutionFillsFewerPixels) {
    WriteAsset("settings.yaml", "letterbox: 0000FF");
    Build("Sprite: {sprite: test/quarters, size: 3000}");
    // At a height of 667 the picture is 375 wide, which leaves bars of 312.5 on both sides: it
    // runs from about 312 to 687.
    Screen::SetWindowSize({1000, 667});
    // Window coordinates run downwards and screen coordinates upwards, so the bottom left of the
    // picture in the window is (0, 0).
    EXPECT_EQ(Screen::FromWindow({312, 667}), Vec2(0, 0));
    EXPECT_EQ(Screen::FromWindow({687, 0}), Screen::Size());
    for (const int width : {750, 300}) {
        Screen::SetResolution(width, width * Screen::kHeight / Screen::kWidth);
        Shoot();
        // The window is half as high as the screen's own units, so the picture takes half the
        // chosen resolution.
        EXPECT_EQ(Screen::PictureSize().x, width / 2);
        // The picture ends at 375 on either side: 370 still shows art and 380 shows the bar, at
        // both resolutions.
        EXPECT_EQ((std::array{At(-380, 600), At(-370, 600), At(370, -600), At(380, -600)}),
                  (std::array<std::string, 4>{kBlue, kRed, kWhite, kBlue}));
    }
}

TEST_F(CameraTest, EffectsChainOverLowerCamerasOnlyAndAreFreeWhenIdle) {
    Build("Sprite: {sprite: test/quarters, size: 400}");
    // The camera is a child of the art it draws and is moved back by 400, so that it stays centred
    // on the origin.
    Build(
        "{layer: UI, pos: [0, 400], Sprite: {sprite: test/green}, children: [{pos: [0, -400], Camera: {layers: UI, "
        "depth: 2}}]}");
    Node* filter = Build("{Camera: {layers: Filter, depth: 1}, ShaderEffect: {shader: monochrome}, BlurEffect: {}}");
    Shoot();
    // Pure red has a luminance of 0.299 * 255, about 76, and the grey filter puts that into the
    // green channel too.
    EXPECT_NEAR(ChannelAt(-100, 100, 1), 76, 2);
    // The art ends at 200, so any light at 204 was spread there by the blur.
    EXPECT_THAT(ChannelAt(204, -100, 0), testing::AllOf(testing::Gt(20), testing::Lt(200)));
    // The green art ends at 50 and keeps its sharp edge, because its camera has a greater depth
    // than the filter's.
    EXPECT_EQ(At(48, 400), kGreen);
    EXPECT_EQ(At(52, 400), kBlack);

    filter->Get<ShaderEffect>()->SetStrength(0);
    filter->Get<BlurEffect>()->SetBlurSize(0);
    Shoot();
    EXPECT_EQ(At(-100, 100), kRed);
    // One call for each sprite: effects at zero strength add no pass.
    EXPECT_EQ(Statistics().m_drawCalls, 2);
}

TEST_F(CameraTest, ColourFiltersWorkedIntoTheDrawingGiveThePictureOfTheirPass) {
    // Opaque, half-transparent and colour-shifted art under a grey filter, a camera's own background, more art, and a
    // sepia filter over all of it. Sepia warms the white quarter past white, where the darkened glass over it would
    // show the clipping of a drawing that mapped each part: it stays a pass.
    Build(R"(
children:
  - {Sprite: {sprite: test/quarters, size: 600}}
  - {pos: [100, 100], Sprite: {sprite: test/glass, size: 300}}
  - {pos: [260, -260], Sprite: {sprite: test/glass, size: 60, color: 000000}}
  - {pos: [150, -150], Material: {hue: 0.3, saturation: 0.5}, Sprite: {sprite: test/red, size: 150}}
  - {name: Grey, Camera: {layers: Filter, depth: 1}, ShaderEffect: {shader: monochrome, strength: 0.6}}
  - {name: Sky, Camera: {layers: Enemy, depth: 2, background: 3366CC/0.5, viewport: [0, 0.8, 1, 0.2]}}
  - {name: Sepia, Camera: {layers: UI, depth: 3}, ShaderEffect: {shader: sepia}}
  - {layer: UI, pos: [0, 400], Sprite: {sprite: test/glass, size: 200, order: 5}}
)");
    // Draws the scene with filters folded and again with each one as a pass. Gives the largest
    // difference of any channel and the number of full screens of filling that folding saved.
    const auto shootBothWays = [&] {
        // A filter is worked into the drawing once it holds, from copies of the art's pages that its first frames
        // bring on.
        for (int frame = 0; frame < 3; ++frame) Shoot();
        // A copy, since the next Shoot overwrites m_shot.
        const Image folded = m_shot;
        const float foldedLayers = Statistics().m_filledLayers;
        RunLocal<Renderer>().SetFoldsColorEffects(false);
        Shoot();
        RunLocal<Renderer>().SetFoldsColorEffects(true);
        int largest = 0;
        for (size_t at = 0; at < folded.m_bytes.size(); ++at)
            largest = std::max(largest, std::abs(int(folded.m_bytes[at]) - int(m_shot.m_bytes[at])));
        return std::pair{largest, Statistics().m_filledLayers - foldedLayers};
    };
    const auto [difference, layersSaved] = shootBothWays();
    EXPECT_LE(difference, 2) << "only rounding differs";
    // A pass fills the whole screen once, so one folded filter saves one layer; sepia stays a pass
    // in both drawings.
    EXPECT_NEAR(layersSaved, 1, 0.01) << "the grey filter is folded";
    EXPECT_NE(At(-150, 150), kRed) << "the filters took effect";

    // What multiplies with the picture under it does not mix linearly, nor does light added beyond white, which a pass
    // sees clipped: the filters over either stay passes.
    Node* mixing = Build("{layer: Enemy, pos: [0, 600], Sprite: {sprite: test/green, size: 100, blend: Multiply}}");
    for (const Blend blend : {Blend::Multiply, Blend::Additive}) {
        mixing->Get<Sprite>()->SetBlend(blend);
        const auto [differenceWithMixing, layersSavedWithMixing] = shootBothWays();
        EXPECT_LE(differenceWithMixing, 2);
        EXPECT_NEAR(layersSavedWithMixing, 1, 0.01) << "only the grey filter, below the mixing art, is folded";
    }
    // Green light added to the green quarter saturates: the grey of the pass is that of plain green. Under the grey
    // filter itself, the light's pixels are drawn again for the pass.
    Build("{pos: [150, 150], Sprite: {sprite: test/green, size: 100, blend: Additive}}");
    const auto [differenceWithLight, layersSavedWithLight] = shootBothWays();
    EXPECT_LE(differenceWithLight, 2);
    // The light's pixels are filled a second time, so the saving stays short of a whole layer, but
    // most of it remains.
    EXPECT_THAT(layersSavedWithLight, testing::AllOf(testing::Gt(0.85), testing::Lt(0.99)));
}

TEST_F(CameraTest, APictureReadTexelForPixelIsFilteredAgainForAnEffectThatReadsBesideIt) {
    // The grey pass reads the frame's picture at its nearest texels; the blur's first step halves that same picture,
    // which needs it filtered.
    RunLocal<Renderer>().SetFoldsColorEffects(false);
    Build("Sprite: {sprite: test/quarters, size: 400}");
    Node* filter = Build("{Camera: {layers: Filter, depth: 1}, ShaderEffect: {shader: monochrome}, BlurEffect: {}}");
    const auto shoot = [&](float a_grey, float a_blur) {
        filter->Get<ShaderEffect>()->SetStrength(a_grey);
        filter->Get<BlurEffect>()->SetBlurSize(a_blur);
        Shoot();
        return m_shot.m_bytes;
    };
    // Taken before any grey pass has run, as the picture to compare with.
    const std::vector<uint8_t> blurred = shoot(0, 2);
    shoot(1, 0);
    EXPECT_NEAR(ChannelAt(-100, 100, 1), 76, 2) << "the grey pass took effect";
    // The same blur right after a grey frame must give the same bytes.
    EXPECT_TRUE(shoot(0, 2) == blurred) << "the blur read a picture sampled as the grey pass left it";
    RunLocal<Renderer>().SetFoldsColorEffects(true);
}

TEST_F(CameraTest, RadialBlurSmearsAwayFromItsCentre) {
    Build("{pos: [200, 0], Sprite: {sprite: test/red}}");
    Node* filter = Build("{Camera: {layers: Filter, depth: 1}, ShaderEffect: {shader: radial_blur, strength: 0.3}}");
    Shading& parameters = filter->Get<ShaderEffect>()->Parameters();
    parameters.SetInt("_SampleCount", 8);
    // The centre is given in fractions of the picture, so 0.5 and 0.5 are its middle.
    parameters.SetFloat("_CenterX", 0.5f);
    parameters.SetFloat("_CenterY", 0.5f);
    Shoot();
    // The art covers x from 150 to 250. Its smear reaches 280, away from the centre, while 140, on
    // the side towards it, stays black.
    EXPECT_GT(ChannelAt(280, 0, 0), 100);
    EXPECT_EQ(At(140, 0), kBlack);
}

TEST_F(CameraTest, AnEffectsOwnBufferCarriesEarlierFramesOver) {
    struct Trail : ScreenEffect {
        void Apply(EffectPass& a_pass) override {
            Shading evenMix("after_image");
            evenMix.SetFloat("_Blend", 1);
            // From the second frame on the size is the same, and the contents must then survive,
            // or there would be no trail.
            m_buffer.Resize(a_pass.Source().Size() / 2);
            a_pass.Overlay(a_pass.Source(), m_buffer, &evenMix);
            a_pass.Output(m_buffer);
        }
        // Belongs to the component and not to the frame, which is what carries the picture over.
        RenderTexture m_buffer;
    };
    m_camera->Add<Trail>();
    Node* mover = Build("{pos: [0, 300], Sprite: {sprite: test/red}}");
    Shoot();
    mover->SetLocalPosition({200, 300, 0});
    Shoot();
    // The first frame mixes red half and half with black, giving 128. The second halves that to 64
    // where the art was and gives 128 where it is now.
    EXPECT_NEAR(ChannelAt(0, 300, 0), 64, 2);
    EXPECT_NEAR(ChannelAt(200, 300, 0), 128, 2);
}

TEST_F(CameraTest, EveryShaderCompilesAndABrokenOneIsReportedAndSkipped) {
    Shoot();
    // Goes by the files in the folder, so a new shader is covered without a change here.
    for (const std::string& name : Assets().Names("shaders", ".frag"))
        EXPECT_TRUE(Shader::Named(name).IsUsable()) << name;

    WriteAsset("shaders/broken.frag", "void main() { nonsense }");
    Build("{Sprite: {sprite: test/red}, Camera: {}, ShaderEffect: {shader: broken}}");
    Shoot();
    // The broken effect is left out and the camera's picture shown without it.
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_THAT(m_log.TakeErrors(), testing::Contains(testing::HasSubstr("shaders/broken.frag")));
}

TEST_F(CameraTest, ACaptureSurvivesBeingSavedAndAFailedSaveSaysSo) {
    Build("Sprite: {sprite: test/quarters}");
    Shoot();
    const std::filesystem::path folder = m_profile.Path();
    ASSERT_TRUE(m_shot.SavePng(folder / "shot.png"));
    EXPECT_TRUE(Image::LoadPng(folder / "shot.png")->m_bytes == m_shot.m_bytes);
    // The folder does not exist and is not created: saving returns false.
    EXPECT_FALSE(m_shot.SavePng(folder / "missing/shot.png"));
}
