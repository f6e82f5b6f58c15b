#include "engine/graphics/LayerCache.h"

#include <functional>

#include <fmt/format.h>

#include "engine/graphics/DrawPreparation.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/PixelTest.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ShaderEffect.h"
#include "engine/graphics/SortGroup.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

class LayerCacheTest : public PixelTest {
protected:
    /// The largest difference of any channel from the picture of the same scene drawn anew, with every filter a pass.
    int DifferenceFromDrawingAnew(SortGroup& a_group) {
        const Image kept = m_shot;
        a_group.SetCached(false);
        RunLocal<Renderer>().SetFoldsColorEffects(false);
        Shoot();
        RunLocal<Renderer>().SetFoldsColorEffects(true);
        a_group.SetCached(true);
        int largest = 0;
        for (size_t at = 0; at < kept.m_bytes.size(); ++at)
            largest = std::max(largest, std::abs(int(kept.m_bytes[at]) - int(m_shot.m_bytes[at])));
        return largest;
    }
};

TEST_F(LayerCacheTest, AKeptGroupIsPaintedAgainExactlyWhenWhatItDrawsChanges) {
    // An opaque backdrop under glass, art, a clipped group and a colour-shifted sprite, all kept; a grey filter that
    // starts idle, and a sprite that moves over the rest.
    Node* root = Build(R"(
children:
  - name: Scenery
    SortGroup: {cache: true}
    children:
      - {Sprite: {sprite: test/red, size: [750, 1334]}}
      - {pos: [100, 100], Sprite: {sprite: test/glass, size: 300}}
      - {name: Art, pos: [-150, -150], Sprite: {sprite: test/quarters, size: 200}}
      - {name: Window, SortGroup: {clipSize: [100, 100]}, children: [{Sprite: {sprite: test/green, size: 300}}]}
      - {name: Shifted, pos: [150, -300], Material: {}, Sprite: {sprite: test/green, size: 150}}
  - {name: Mover, pos: [0, 300], Sprite: {sprite: test/glass, size: 200}}
  - {name: Grey, Camera: {layers: Filter, depth: 1}, ShaderEffect: {shader: monochrome, strength: 0}}
)");
    SortGroup& scenery = *root->FindChild("Scenery")->Get<SortGroup>();
    Shoot();
    EXPECT_EQ(Statistics().m_layersRepainted, 1);
    EXPECT_LE(DifferenceFromDrawingAnew(scenery), 1);
    const float drawnAnew = Statistics().m_filledLayers;
    Shoot();
    EXPECT_EQ(Statistics().m_layersRepainted, 1) << "the frame drawn anew freed the picture";
    Shoot();
    EXPECT_EQ(Statistics().m_layersRepainted, 0);
    EXPECT_NEAR(drawnAnew - Statistics().m_filledLayers, 0.09 + 0.04 + 0.01 + 0.0225, 0.005)
        << "the group costs one opaque screen";

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moving what lies outside",
         [&] {
             root->FindChild("Mover")->SetLocalPosition({0, 250, 0});
         }},
        {"recolouring",
         [&] {
             root->FindNearest("Art")->Get<Sprite>()->SetColor({1, 0.5f, 0.5f, 1});
         }},
        {"shifting a hue", [&] { root->FindNearest("Shifted")->Get<Material>()->SetFloat("_Hue", 0.3f); }},
        {"hiding a part", [&] { root->FindNearest("Window")->SetActive(false); }},
        {"moving the camera",
         [&] {
             m_camera->SetLocalPosition({20, 0, 0});
         }},
        {"filtering",
         [&] {
             root->FindChild("Grey")->Get<ShaderEffect>()->SetStrength(0.6f);
             // Its first frame is a pass: the filter is worked into the drawing once it holds.
             Shoot();
         }},
        {"resizing the window",
         [&] {
             Screen::SetWindowSize({375, 667});
         }},
    };
    for (const auto& [change, apply] : changes) {
        SCOPED_TRACE(change);
        apply();
        Shoot();
        EXPECT_EQ(Statistics().m_layersRepainted, std::string_view(change).starts_with("moving what") ? 0 : 1);
        EXPECT_LE(DifferenceFromDrawingAnew(scenery), 2);
        Shoot();  // paints the picture that drawing anew freed
    }
    EXPECT_NE(At(-150, 150), kRed) << "the filter took effect";
}

TEST_F(LayerCacheTest, WhatCannotBeKeptIsDrawnAsItComesAndPicturesGoWithTheirGroups) {
    // Multiplying art depends on what lies under the group, and a camera's texture changes under unchanged shapes;
    // the picture of art at opposite corners would cover far more than the art.
    Node* root = Build(R"(
children:
  - {Sprite: {sprite: test/quarters, size: 600}}
  - {name: Portrait, Camera: {layers: Enemy, size: 100, textureSize: 64, background: 0000FF, depth: 9}}
  - name: Multiplying
    SortGroup: {cache: true}
    children: [{Sprite: {sprite: test/red, size: 300}}, {Sprite: {sprite: test/glass, size: 300, blend: Multiply}}]
  - name: Framed
    SortGroup: {cache: true}
    children: [{pos: [0, 400], Sprite: {camera: Portrait, size: 200}}, {pos: [0, 400], Sprite: {sprite: test/glass}}]
  - name: Apart
    SortGroup: {cache: true}
    children:
      - {pos: [-300, -500], Sprite: {sprite: test/red}}
      - {pos: [-300, -500], Sprite: {sprite: test/glass}}
      - {pos: [300, 500], Sprite: {sprite: test/green}}
)");
    for (const char* group : {"Multiplying", "Framed", "Apart"}) {
        SCOPED_TRACE(group);
        Shoot();
        EXPECT_EQ(Statistics().m_layersKept, 0);
        EXPECT_EQ(Statistics().m_layersRepainted, 0);
        EXPECT_LE(DifferenceFromDrawingAnew(*root->FindChild(group)->Get<SortGroup>()), 1);
        root->FindChild(group)->SetActive(false);
    }

    // Three still groups, each of art under glass: two are kept, and the third is drawn as it comes. A picture goes
    // with its group.
    Node* groups = Build(R"(
children:
  - {SortGroup: {cache: true}, children: [{Sprite: {sprite: test/red, size: 300}}, {Sprite: {sprite: test/glass}}]}
  - SortGroup: {cache: true}
    children: [{pos: [0, 300], Sprite: {sprite: test/green, size: 300}}, {pos: [0, 300], Sprite: {sprite: test/glass}}]
  - SortGroup: {cache: true}
    children: [{pos: [0, -300], Sprite: {sprite: test/quarters, size: 300}}, {pos: [0, -300], Sprite: {sprite: test/glass}}]
)");
    Shoot();
    EXPECT_EQ(Statistics().m_layersRepainted, LayerCache::kMostLayers);
    EXPECT_EQ(Statistics().m_layersKept, LayerCache::kMostLayers);
    EXPECT_EQ(At(0, 400), kGreen);
    EXPECT_EQ(At(-100, -400), kBlue);
    groups->Children()[0]->SetActive(false);
    Shoot();
    EXPECT_EQ(Statistics().m_layersKept, 1);
    groups->Destroy();
    RunFrames();
    Shoot();
    EXPECT_EQ(Statistics().m_layersKept, 0);
}

TEST_F(LayerCacheTest, UnderTheBlackOfAChangeAFrameMakesNoMorePicturesThanItsShareAllows) {
    // Making a picture's storage costs about what uploading its texels does. Under the limit of a scene change, the
    // first new picture of a frame is made and the next one waits for a later frame, its group drawn as it comes.
    Node* groups = Build(R"(
children:
  - {SortGroup: {cache: false}, children: [{Sprite: {sprite: test/red, size: 300}}, {Sprite: {sprite: test/glass}}]}
  - SortGroup: {cache: false}
    children: [{pos: [0, 300], Sprite: {sprite: test/green, size: 300}}, {pos: [0, 300], Sprite: {sprite: test/glass}}]
)");
    Shoot();  // the art's own uploads, which would take the share first
    const auto lower = At(0, 0), upper = At(0, 400);
    for (Node* group : groups->Children()) group->Get<SortGroup>()->SetCached(true);
    DrawPreparation::Limit(1 << 20);
    for (const auto& [kept, isWhole] : {std::pair{1, false}, std::pair{2, true}, std::pair{2, true}}) {
        Shoot();
        EXPECT_EQ(Statistics().m_layersKept, kept);
        EXPECT_EQ(DrawPreparation::WasLastFrameWhole(), isWhole);
        EXPECT_EQ(At(0, 0), lower);
        EXPECT_EQ(At(0, 400), upper);
    }
    DrawPreparation::Lift();
}

TEST_F(LayerCacheTest, AKeptBackdropWhoseEdgesCutThroughPixelsIsShownExactly) {
    // Only pixels whose centres a shape covers are painted: the picture is shown over those, and without blending where
    // an opaque backdrop covers them all, though its edges lie a quarter and three quarters into a pixel. Green lies
    // under the group, to show any pixel that the picture left out or replaced with its empty border.
    for (const char* glass : {"[0, 100]", "[0, 560]"}) {
        SCOPED_TRACE(glass);
        Node* root = Build(fmt::format(R"(
children:
  - {{Sprite: {{sprite: test/green, size: [750, 1334]}}}}
  - name: Scenery
    SortGroup: {{cache: true, order: 1}}
    children:
      - {{pos: [0.25, 100.75], Sprite: {{sprite: test/red, size: [600.5, 900.5]}}}}
      - {{pos: {}, Sprite: {{sprite: test/glass, size: 200}}}}
)",
                                       glass));
        Shoot();
        Shoot();
        EXPECT_EQ(Statistics().m_layersRepainted, 0);
        EXPECT_LE(DifferenceFromDrawingAnew(*root->FindChild("Scenery")->Get<SortGroup>()), 1);
        root->Destroy();
    }
}

TEST_F(LayerCacheTest, LoneArtIsKeptOnlyWhenDrawnLargerThanItsTexels) {
    // Its picture is read at the nearest texel, which costs less than filtering the art; art shown texel for pixel
    // already is read so, and its picture would cost as much as the art. Large enough to be drawn so: 256 texels a
    // side.
    constexpr int kSide = 256;
    WriteOpaqueArt("plain", kSide, [](int, int) { return std::array<uint8_t, 4>{255, 0, 0, 255}; });

    const float unit = Screen::Size().x / static_cast<float>(Screen::WindowSize().x);
    for (const bool isLarger : {false, true}) {
        SCOPED_TRACE(isLarger ? "drawn larger" : "texel for pixel");
        Node* root = Build(
            fmt::format("{{SortGroup: {{cache: true}}, children: [{{Sprite: {{sprite: plain/plain, size: {}}}}}]}}",
                        (isLarger ? 2 : 1) * kSide * unit));
        for (int frame = 0; frame < 3; ++frame) Shoot();
        EXPECT_EQ(Statistics().m_layersKept, isLarger ? 1 : 0);
        EXPECT_EQ(Statistics().m_layersRepainted, 0);
        EXPECT_EQ(At(0, 0), kRed);
        EXPECT_LE(DifferenceFromDrawingAnew(*root->Get<SortGroup>()), 1);
        root->Destroy();
        RunFrames();
    }
}

}  // namespace
