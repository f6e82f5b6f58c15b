/*
 * Checks how sprites are laid out, blended, batched, found by name and brought to the GPU, mostly
 * by reading pixels of a small scene. Each test builds nodes from YAML, calls Shoot and compares
 * points of the capture or the frame's statistics. Loops over cases hide each node before the next
 * is built, so that one case can't show in another. The last tests follow a texture's life:
 * uploaded when drawn, released when idle, and spread over frames while DrawPreparation has a
 * limit.
 */
#include "engine/graphics/Sprite.h"

#include <GLES3/gl3.h>

#include "engine/data/TexelFile.h"
#include "engine/graphics/DrawPreparation.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/PixelTest.h"
#include "engine/graphics/Screen.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using SpriteTest = PixelTest;

TEST_F(SpriteTest, EachModeShowsTheRightPartOfTheArt) {
    struct Case {
        const char* m_fields;
        /// At the top left, top right, bottom left and bottom right, 30 from the centre each way.
        std::array<std::string, 4> m_corners;
    };
    // The art spans -50 to 50. A fill of 0.6 ends at x 10, so the right-hand points are empty, and
    // 0.7 clockwise is 252 degrees from the top, past the bottom left at 225 but short of the top
    // left at 315. Tiles at size 200 meet in the centre, so (-30, 30) lies in the lower right of
    // its tile: white. A scroll of -3.5 shows as half a tile, which swaps left and right.
    const Case cases[] = {
        {"", {kRed, kGreen, kBlue, kWhite}},
        {"flipX: true", {kGreen, kRed, kWhite, kBlue}},
        {"flipY: true, color: FF0000", {kBlack, kRed, kRed, kBlack}},
        {"pivot: [0, 0]", {kBlack, kBlue, kBlack, kBlack}},
        {"size: [40, 0]", {kBlack, kBlack, kBlack, kBlack}},
        {"fill: 0.6", {kRed, kBlack, kBlue, kBlack}},
        {"fill: 0.3, fillFrom: Top", {kRed, kGreen, kBlack, kBlack}},
        {"fill: 0.7, fillFrom: Clockwise", {kBlack, kGreen, kBlue, kWhite}},
        {"fill: 0.2, fillFrom: CounterClockwise", {kRed, kBlack, kBlack, kBlack}},
        {"mode: Tiled, size: 200", {kWhite, kBlue, kGreen, kRed}},
        {"mode: Tiled, scroll: [-3.5, 0]", {kGreen, kRed, kWhite, kBlue}},
    };
    for (const Case& test : cases) {
        Node* node = Build(fmt::format("Sprite: {{sprite: test/quarters, {}}}", test.m_fields));
        Shoot();
        EXPECT_EQ((std::array{At(-30, 30), At(30, 30), At(-30, -30), At(30, -30)}), test.m_corners) << test.m_fields;
        node->SetActive(false);
    }
}

TEST_F(SpriteTest, ArtShownTexelForPixelIsReadAtItsNearestTexelAndAnyOtherIsFiltered) {
    // Large enough to be worth a draw call of its own: 256 texels a side, red beside green at the middle column.
    constexpr int kSide = 256;
    WriteOpaqueArt("halves", kSide, [](int a_x, int) {
        const bool isLeft = a_x < kSide / 2;
        return std::array<uint8_t, 4>{uint8_t(isLeft ? 255 : 0), uint8_t(isLeft ? 0 : 255), 0, 255};
    });

    // The width of one window pixel in screen units; sizes and offsets in pixels are multiplied by
    // it.
    const float unit = Screen::Size().x / static_cast<float>(Screen::WindowSize().x);
    struct Case {
        const char* m_what;
        float m_offset;
        float m_pixels;
        bool m_isNearest;
    };
    // A negative size stands for a flipped sprite: its absolute value is the side and its sign
    // sets flipX.
    const Case cases[] = {
        {"texel for pixel", 0, kSide, true},
        {"flipped, texel for pixel", 0, -kSide, true},
        {"half a pixel aside", 0.5f, kSide, false},
        {"twice as large", 0, 2 * kSide, false},
    };
    for (const Case& test : cases) {
        const float side = std::abs(test.m_pixels) * unit;
        Node* node = Build(fmt::format("{{pos: [{}, 0], Sprite: {{sprite: halves/halves, size: [{}, {}], flipX: {}}}}}",
                                       test.m_offset * unit, side, side, test.m_pixels < 0));
        Shoot();
        GLint sampler = 0;
        // Read straight after the shot, while the binding of the last draw is still in place. Zero
        // means that no sampler object is bound and the texture's own filtering applies.
        glGetIntegerv(GL_SAMPLER_BINDING, &sampler);
        EXPECT_EQ(sampler != 0, test.m_isNearest) << test.m_what;
        // The pixels either side of the middle: whole colours when each centre lies on a texel's, else one mixes.
        const auto isMixed = [&](float a_x) {
            const int red = ChannelAt(a_x * unit, 0, 0);
            // A whole colour has red at 0 or 255. At twice the size the pixels by the middle lie a
            // quarter texel from the seam, so they blend 3 to 1, about 191 and 64, and both fall
            // in this range.
            return red > 40 && red < 215;
        };
        EXPECT_EQ(isMixed(-0.5f) || isMixed(0.5f), !test.m_isNearest) << test.m_what;
        EXPECT_NE(At(-0.5f * unit, 0), At(0.5f * unit, 0)) << test.m_what;
        node->SetActive(false);
    }
}

TEST_F(SpriteTest, ArtTheSameAcrossEachRowIsPaintedFromItsBandsAsItsTextureShowsIt) {
    // A gradient from top to bottom, listed by the texels at its two ends, and the same art without the list.
    constexpr int kSide = 64;
    const auto gradient = [](int, int a_y) {
        const auto channel = [&](float a_top, float a_bottom) {
            // Row 0 gets the top value and row 63 the bottom one, hence the division by one less
            // than the side.
            return static_cast<uint8_t>(std::lround(a_top + (a_bottom - a_top) * a_y / (kSide - 1)));
        };
        return std::array<uint8_t, 4>{channel(40, 240), channel(120, 200), channel(200, 80), 255};
    };
    WriteOpaqueArt("plainSky", kSide, gradient);
    // Bands are placed from the bottom up, at texel centres: 0.5 / 64 = 0.0078125 is the last row
    // and 63.5 / 64 = 0.9921875 the first.
    WriteOpaqueArt("bandedSky", kSide, gradient, ", bands: [[0.0078125, 240, 200, 80], [0.9921875, 40, 120, 200]]");
    // One size magnifies the 64 rows and the other shrinks them. For the lower one, samples beyond
    // 20 from the centre are background in both columns and compare equal.
    for (const char* size : {"[200, 300]", "[200, 40]"}) {
        std::vector<std::array<int, 3>> columns[2];
        for (int art = 0; art < 2; ++art) {
            Node* node =
                Build(fmt::format("Sprite: {{sprite: {0}/{0}, size: {1}}}", art ? "bandedSky" : "plainSky", size));
            Shoot();
            for (float y = -150; y <= 150; y += 2.5f) {
                columns[art].push_back({ChannelAt(20, y, 0), ChannelAt(20, y, 1), ChannelAt(20, y, 2)});
            }
            node->SetActive(false);
        }
        int farthest = 0;
        for (size_t at = 0; at < columns[0].size(); ++at) {
            for (int channel = 0; channel < 3; ++channel)
                farthest = std::max(farthest, std::abs(columns[0][at][channel] - columns[1][at][channel]));
        }
        EXPECT_LE(farthest, 2) << size;
    }

    // The list is what is painted, unless a material's shader reads the texture.
    WriteOpaqueArt(
        "listed", kSide,
        [](int, int) {
            return std::array<uint8_t, 4>{0, 0, 0, 255};
        },
        ", bands: [[0.25, 255, 255, 255], [0.75, 255, 255, 255]]");
    // The texture is black and its bands are white, so the colour alone tells which of them was
    // painted.
    for (const auto& [fields, colour] : {std::pair{"", kWhite}, std::pair{", Material: {hue: 0.5}", kBlack}}) {
        Node* node = Build(fmt::format("{{Sprite: {{sprite: listed/listed}}{}}}", fields));
        Shoot();
        EXPECT_EQ(At(0, 0), colour) << fields;
        node->SetActive(false);
    }
}

TEST_F(SpriteTest, NineSliceKeepsItsBorderAndShrinksItWhenThereIsNoRoom) {
    Sprite* sprite = Build("Sprite: {sprite: test/frame, size: [400, 200]}")->Get<Sprite>();
    Shoot();
    EXPECT_EQ(At(-195, 0), kRed);
    EXPECT_EQ(At(0, 95), kRed);
    // A border stretched with the art would take a third of each side and make this point red.
    // Kept at 10, it ends at x -190 and y 90.
    EXPECT_EQ(At(-165, 75), kGreen);
    EXPECT_EQ(At(203, 0), kBlack);

    // Two borders of 10 don't fit in a height of 10, so each gets 5: y 3 is in the upper one, and
    // y 7 is outside the sprite.
    sprite->SetSize({400, 10});
    Shoot();
    EXPECT_EQ(At(0, 3), kRed);
    EXPECT_EQ(At(0, 7), kBlack);
}

TEST_F(SpriteTest, BlendsWithInheritedAlpha) {
    Build(R"(
Sprite: {sprite: solid, size: [600, 100], color: "800000"}
children:
  - {pos: [-200, 0], Sprite: {sprite: test/glass}}
  - {pos: [-100, 0], alpha: 0.5, children: [{Sprite: {sprite: test/green}}]}
  - {pos: [100, 0], Sprite: {sprite: test/green, blend: Additive}}
  - {pos: [200, 0], Sprite: {sprite: test/quarters, blend: Multiply}}
)");
    Shoot();
    // Glass has alpha 128, about a half: red is 255 / 2 + 128 / 2, or C0, and the other channels
    // are 80. In the next check the alpha of 0.5 is set on the parent only, so the green child
    // must inherit it.
    EXPECT_EQ(At(-200, 0), "C08080");
    EXPECT_EQ(At(-100, 0), "408000");
    EXPECT_EQ(At(100, 0), "80FF00");
    // This point is in the green quarter, and green times a pure red leaves nothing. The white
    // quarter below leaves the backdrop as it was.
    EXPECT_EQ(At(230, 30), kBlack);
    EXPECT_EQ(At(230, -30), "800000");
}

TEST_F(SpriteTest, OneAtlasIsOneDrawCallAndOnlyWhatIsInViewCounts) {
    Node* crowd = Build("Material: {}");
    for (int index = 0; index < 200; ++index) {
        // Turns and both blend values alternate through the crowd, so neither may split the batch.
        Build(fmt::format("{{rot: {}, Sprite: {{sprite: test/quarters, blend: {}}}}}", index, index % 2), crowd);
        Build("{pos: [900, 0], Sprite: {sprite: solid}}", crowd);
    }
    Shoot();
    EXPECT_EQ(Statistics().m_drawCalls, 1);
    // The 200 squares of 100 by 100 add up to two million square units, about two screens. Those
    // at x 900 are out of view and must add nothing.
    EXPECT_NEAR(Statistics().m_filledLayers, 2, 0.01);

    crowd->SetActive(false);
    // Far larger than the screen, yet it may count only for the part in view, which is one full
    // layer.
    Build("{rot: 30, Sprite: {sprite: solid, size: 100000}}");
    Shoot();
    EXPECT_NEAR(Statistics().m_filledLayers, 1, 0.01);
}

TEST_F(SpriteTest, MaterialCoversItsSubtreeAndThoseThatNameIt) {
    Node* root = Build(R"(
children:
  - {name: Figure, Material: {}, children: [{Sprite: {sprite: test/red}}, {pos: [0, 100], Sprite: {sprite: test/glass}}]}
  - {pos: [100, 0], Sprite: {sprite: test/red, material: Figure}}
  - {pos: [200, 0], Sprite: {sprite: test/red}}
)");
    Material* material = root->GetBelow<Material>();
    // The mask replaces the colour but keeps the art's alpha, so the half-transparent glass gives
    // 000080 over black. The last sprite is neither below Figure nor names it, and stays red.
    material->SetColor("_MaskColor", {0, 0, 1, 1});
    material->SetFloat("_MaskOn", 1);
    Shoot();
    EXPECT_EQ((std::array{At(0, 0), At(0, 100), At(100, 0), At(200, 0)}),
              (std::array<std::string, 4>{kBlue, "000080", kBlue, kRed}));

    material->SetFloat("_MaskOn", 0);
    material->SetFloat("_Hue", 4 / 3.0f);
    Shoot();
    EXPECT_EQ(At(0, 0), kGreen);

    material->SetFloat("_Sat", 0);
    Shoot();
    // 4C is 76, or 0.299 * 255, the usual luma weight of red. The grey thus has the brightness of
    // the art's own red, not of the green that the hue turned it into.
    EXPECT_EQ(At(0, 0), "4C4C4C");
}

TEST_F(SpriteTest, NamesAreResolvedOrRefusedWithTheirLine) {
    // `quarters` is now in two sheets, which makes the bare name ambiguous further down. With 10
    // pixels per unit, a size of [30, 20] becomes (3, 2).
    WriteAsset("atlases/other.yaml", R"({pixelsPerUnit: 10, pages: [test.0.texels], sprites: {
        quarters: &art {page: 0, rect: [1, 1, 30, 30], size: [30, 20]}, fixture10: *art, fixture2: *art}})");
    EXPECT_EQ(SpriteArt::Find("fixture2")->m_size, Vec2(3, 2));
    // Numbers in names are ordered by value, so 2 comes before 10, which plain text order would
    // reverse.
    EXPECT_THAT(SpriteArt::FindAll("other/fix"),
                testing::ElementsAre(SpriteArt::Find("fixture2"), SpriteArt::Find("fixture10")));
    EXPECT_THAT(DataErrorOf([&] { Build("Sprite: {sprite: quarters}"); }), HasSubstr("several sheets"));
    // The leading line break moves the sprite to the second line, so the error must count lines to
    // name it.
    EXPECT_THAT(DataErrorOf([&] { Build("\nSprite: {sprite: test/none}"); }),
                HasSubstr("test.yaml:2: there is no sprite"));
}

TEST_F(SpriteTest, ASheetLaidOverABakedOneIsSearchedByItsOwnNames) {
    WriteAsset("atlases/kit.yaml", R"({pixelsPerUnit: 1, pages: [test.0.texels], sprites: {
        overlaid: {page: 0, rect: [1, 1, 30, 30], size: [30, 30]}}})");
    const SpriteArt overlaid = SpriteArt::Find("overlaid");
    // An assertion, as the art is dereferenced on the next line.
    ASSERT_TRUE(overlaid);
    EXPECT_EQ(overlaid->m_name, "kit/overlaid");
    EXPECT_FALSE(SpriteArt::Find("button_coral")) << "the list baked beside the kit speaks for it no longer";
    EXPECT_EQ(SpriteArt::Find("mountains"), SpriteArt::Find("arena/mountains")) << "listed beside the arena";
}

TEST_F(SpriteTest, AnAtlasIsUploadedWhenDrawnAndUnloadedWhenUnused) {
    Node* node = Build("Sprite: {sprite: test/red}");
    const Texture* page = node->Get<Sprite>()->Art()->m_texture;
    EXPECT_FALSE(page->IsUploaded());
    // The page has been loaded but not drawn. The sprite still uses it, so this must leave it in
    // place for the shot.
    Assets().UnloadUnused();
    Shoot();
    EXPECT_EQ(At(0, 0), kRed);

    const size_t loaded = Assets().LoadedCount();
    node->Destroy();
    // Lets the destruction take effect, so that the page has no user left when unused assets are
    // unloaded.
    RunFrames();
    Assets().UnloadUnused();
    EXPECT_EQ(Assets().LoadedCount(), loaded - 1);
}

TEST_F(SpriteTest, ATextureThatNothingDrewSinceTheLastSceneGivesUpItsGpuCopy) {
    Node* node = Build("Sprite: {sprite: test/red}");
    const Texture* page = node->Get<Sprite>()->Art()->m_texture;
    Shoot();
    // Each call looks back only as far as the call before it. This one finds the page drawn and
    // keeps it; the next follows a shot without it and lets it go.
    Texture::ReleaseIdle();
    EXPECT_TRUE(page->IsUploaded()) << "drawn since the last call";
    const std::size_t uploaded = Texture::UploadedBytes();

    node->SetActive(false);
    Shoot();
    Texture::ReleaseIdle();
    EXPECT_FALSE(page->IsUploaded());
    // Four bytes a texel: the page of 160 by 32 gives back 20480.
    EXPECT_EQ(Texture::UploadedBytes(), uploaded - page->Size().x * page->Size().y * 4);

    node->SetActive(true);
    Shoot();
    EXPECT_EQ(At(0, 0), kRed) << "uploaded again when next drawn";
}

TEST_F(SpriteTest, ArtShownOnlyLaterIsPreparedAheadWithWhatTheFramesUnderALimitLeave) {
    // A hundred rows: four bands.
    WriteOpaqueArt("tall", 100, [](int, int) { return std::array<uint8_t, 4>{255, 0, 0, 255}; });
    Node* root =
        Build("{pos: [200, 0], Sprite: {sprite: test/green}, children: [{name: later, Sprite: {sprite: tall/tall}}]}");
    Node* later = root->FindChild("later");
    later->SetActive(false);
    const std::vector<Texture*> textures = ArtDrawable::TexturesBelow(*root);
    ASSERT_EQ(textures.size(), 2u) << "the shown art's and the hidden art's, each once";

    DrawPreparation::Limit(1, 1);
    std::vector<bool> whole;
    // Ends as soon as the hidden art's page is ready. The bound of 8 only keeps a page that never
    // gets there from looping forever.
    for (int frame = 0; frame < 8 && !textures[1]->IsReady(); ++frame) {
        Shoot();
        if (frame == 1) {
            // Called after the frame that completes the green page, so the hidden page gets only
            // steps that no visible art needs.
            ASSERT_TRUE(DrawPreparation::PrepareAhead(textures));
        }
        whole.push_back(DrawPreparation::WasLastFrameWhole());
    }
    // The green page's storage, then its rows; then, after the drawing, the tall page's storage and its four bands, a
    // frame each, and the frame that brings the last one is whole.
    EXPECT_THAT(whole, ElementsAre(false, true, false, false, false, false, true));
    EXPECT_FALSE(DrawPreparation::PrepareAhead(textures)) << "nothing waits once all of it is on the GPU";

    later->SetActive(true);
    Shoot();
    // The limit still holds here, so a page that had not been prepared would show black in this
    // frame.
    EXPECT_EQ(At(200, 0), kRed) << "shown in the first frame that draws it";
    DrawPreparation::Lift();
}

TEST_F(SpriteTest, UnderALimitAPageReachesTheGpuABandAFrameAndWhatShowsItWaitsForAllOfIt) {
    // Its storage, then four bands of rows: three of 32 and one of 4.
    constexpr int kWidth = 4, kHeight = 100;
    const std::vector<uint8_t> red = [] {
        std::vector<uint8_t> texels;
        for (int texel = 0; texel < kWidth * kHeight; ++texel) texels.insert(texels.end(), {255, 0, 0, 255});
        return texels;
    }();
    WriteAsset("atlases/tall.0.texels", TexelFile::Encode(kWidth, kHeight, red));
    WriteAsset("atlases/tall.yaml", R"(
pixelsPerUnit: 1
pages: [tall.0.texels]
sprites: {red: {page: 0, rect: [0, 0, 4, 100], size: [100, 100], opaque: true}}
)");
    const Texture* page = Build("Sprite: {sprite: tall/red}")->Get<Sprite>()->Art()->m_texture;
    Build("{pos: [200, 0], Sprite: {sprite: test/green}}");

    DrawPreparation::Limit(1, 1);
    std::vector<std::string> tall, other;
    std::vector<bool> whole;
    for (int frame = 0; frame < 7; ++frame) {
        Shoot();
        tall.push_back(At(0, 0));
        other.push_back(At(200, 0));
        whole.push_back(DrawPreparation::WasLastFrameWhole());
    }
    // Frame 0 makes the storage and frames 1 to 4 bring a band each. The sprite appears with the
    // last band, never partly.
    EXPECT_THAT(tall, ElementsAre(kBlack, kBlack, kBlack, kBlack, kRed, kRed, kRed));
    EXPECT_THAT(other, ElementsAre(kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kGreen))
        << "its page waits for frames of its own: one for its storage, one for its rows";
    // A frame is whole only if nothing in it had to wait, so the green sprite's page holds this
    // back until frame 6.
    EXPECT_THAT(whole, ElementsAre(false, false, false, false, false, false, true));

    DrawPreparation::Lift();
    // The first call only closes the period in which the page was drawn; the second finds it idle
    // and releases it.
    Texture::ReleaseIdle();
    Texture::ReleaseIdle();
    ASSERT_FALSE(page->IsUploaded());
    Shoot();
    EXPECT_EQ(At(0, 0), kRed) << "with no limit, whole in the frame that first draws it";
    EXPECT_TRUE(DrawPreparation::WasLastFrameWhole());
}
