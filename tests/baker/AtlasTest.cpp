/*
 * Bakes small SVG sheets and checks the sprite index and the page images that come out. BakeSheet
 * has to run before the lookup helpers, as it loads the index they read; from there a sprite's
 * name leads to its entry, its page and its texels. The last test bakes by itself and looks only
 * at the reported errors.
 */
#include "engine/data/TexelFile.h"

#include "BakerTest.h"
#include "engine/core/Codec.h"
#include "engine/data/Yaml.h"

namespace {

using namespace testing;
using namespace engine;

// The palette's coral and plum with full alpha added, in the byte order that Texel returns.
constexpr std::uint32_t kCoral = 0xFF7468FF;
constexpr std::uint32_t kPlum = 0x45284FFF;

class AtlasTest : public BakerTest {
protected:
    // A failed assertion leaves only this helper, so the calling test goes on with the index it
    // had before.
    void BakeSheet(const std::string& a_content) {
        WriteSheet("sheet", a_content);
        ASSERT_THAT(Bake().m_errors, IsEmpty());
        m_index = engine::ReadYamlFile(Baked("atlases/sheet.yaml"));
    }

    const DataNode& Sprite(const std::string& a_name) const { return m_index.Require("sprites").Require(a_name); }

    std::vector<float> Numbers(const std::string& a_sprite, const char* a_key) const {
        std::vector<float> numbers;
        for (const DataNode& number : Sprite(a_sprite).Require(a_key).AsList()) numbers.push_back(number.AsFloat());
        return numbers;
    }

    // The sprite stores a position in the list of pages, not a file name; at() throws if that
    // position is outside the list.
    std::string PageOf(const std::string& a_sprite) const {
        return Baked("atlases/" +
                     m_index.Require("pages").AsList().at(Sprite(a_sprite).Require("page").AsInt()).AsString());
    }

    /// As premultiplied RRGGBBAA, from the sprite's top left corner.
    std::uint32_t Texel(const std::string& a_sprite, int a_x, int a_y) const {
        TexelFile page(PageOf(a_sprite));
        std::vector<std::uint8_t> rgba;
        // The page comes in bands of rows, and an empty band marks its end. Joined in order they
        // form one image of four bytes a texel.
        for (auto band = page.ReadBand(); !band.empty(); band = page.ReadBand())
            rgba.insert(rgba.end(), band.begin(), band.end());
        const std::vector<float> rect = Numbers(a_sprite, "rect");
        // Offsets count from the rect's corner and may be negative or run past its size, which is
        // how the tests look at the margin around a sprite.
        const std::uint8_t* texel =
            &rgba.at(4 * ((static_cast<int>(rect[1]) + a_y) * page.Width() + static_cast<int>(rect[0]) + a_x));
        return texel[0] << 24 | texel[1] << 16 | texel[2] << 8 | texel[3];
    }

    DataNode m_index;
};

TEST_F(AtlasTest, SpritesKeepTheirMetricsColoursAndEdges) {
    BakeSheet(R"svg(
        <symbol id="figure" viewBox="-10 -30 20 40" data-pivot="-5 0" data-border="1 2 3 4" data-scale="2">
          <rect x="-10" y="-30" width="10" height="10" fill="var(--coral)"/>
          <rect width="10" height="10" fill="#f00" opacity="0.5"/>
        </symbol>
        <symbol id="sky" viewBox="0 0 15 7" data-scale="0.5"><rect width="15" height="7" fill="var(--plum)"/></symbol>)svg");
    // A viewBox of 20 by 40 at scale 2 fills 40 by 80 texels, while the size stays in the sheet's
    // units. The pivot is a fraction from the bottom left: (-5 + 10) / 20 = 0.25 across, and (0 +
    // 30) / 40 = 0.75 down, so 0.25 up.
    EXPECT_THAT(Numbers("figure", "rect"), ElementsAre(_, _, 40, 80));
    EXPECT_THAT(Numbers("figure", "size"), ElementsAre(20, 40));
    EXPECT_THAT(Numbers("figure", "pivot"), ElementsAre(0.25f, 0.25f));
    EXPECT_THAT(Numbers("figure", "border"), ElementsAre(1, 2, 3, 4));
    // The coral square covers texels 0 to 19 both ways, so 19 is its last and 20 is clear. At -2
    // the edge colour is repeated outside the rect. The red one is half opaque, and premultiplying
    // halves its red along with its alpha.
    EXPECT_EQ(Texel("figure", 19, 19), kCoral);
    EXPECT_EQ(Texel("figure", -2, -2), kCoral);
    EXPECT_EQ(Texel("figure", 20, 19), 0u);
    EXPECT_EQ(Texel("figure", 39, 79), 0x80000080);
    EXPECT_FALSE(Sprite("figure").Require("opaque").AsBool());
    // At half scale this is 7.5 by 3.5 texels; the partly covered last column and row must not
    // make it count as see-through.
    EXPECT_TRUE(Sprite("sky").Require("opaque").AsBool());
}

// Three rules meet here: the sheet's own style beats common.css for the class they share, a fill
// attribute beats a class from common.css, and a used symbol is drawn in its own coordinates
// unless the use gives it a size.
TEST_F(AtlasTest, UsedSymbolsKeepTheirCoordinatesAndTheNearestStyleWins) {
    m_source.Write("art/common.css", ".common, .own { fill: var(--plum) }");
    BakeSheet(R"svg(
        <style>.own { fill: var(--coral) }</style>
        <symbol id="_dot"><rect x="-1" y="-1" width="2" height="2"/></symbol>
        <symbol id="dot" viewBox="-1 -1 2 2"><use href="#_dot"/></symbol>
        <symbol id="row" viewBox="0 0 20 4">
          <use href="#_dot" x="1" y="1" class="common"/>
          <use href="#dot" x="5" y="1" class="own"/>
          <use href="#dot" x="8" width="4" height="4" class="common" fill="var(--coral)"/>
        </symbol>)svg");
    // The underscore keeps a symbol out of the index and frees it from needing a viewBox.
    EXPECT_EQ(m_index.Require("sprites").AsMap().size(), 2u);
    EXPECT_EQ(Texel("row", 0, 0), kPlum);
    // The second use spans 4 to 6 across, as its content starts at -1 from x = 5, so texel 6 is
    // clear. The third is fitted to its 4 by 4 box and spans 8 to 12.
    EXPECT_EQ(Texel("row", 4, 0), kCoral);
    EXPECT_EQ(Texel("row", 6, 0), 0u);
    EXPECT_EQ(Texel("row", 11, 3), kCoral);

    const TexelFile page(PageOf("row"));
    // With two texels of margin on each side the sprites take 24 by 8 and 6 by 6, which side by
    // side make 30 by 8.
    EXPECT_EQ(page.Width() * page.Height(), 30 * 8);
}

TEST_F(AtlasTest, SpritesThatDoNotFitTogetherSpillOntoAnotherPage) {
    BakeSheet(R"svg(
        <symbol id="wide" viewBox="0 0 2500 8"><rect width="2500" height="8" fill="var(--coral)"/></symbol>
        <symbol id="tall" viewBox="0 0 8 2500"><rect width="8" height="2500" fill="var(--plum)"/></symbol>)svg");
    // On one page they would need more than 2500 texels both ways. The far corners show that
    // neither was cut short.
    EXPECT_NE(PageOf("wide"), PageOf("tall"));
    EXPECT_EQ(Texel("wide", 2499, 7), kCoral);
    EXPECT_EQ(Texel("tall", 7, 2499), kPlum);
}

TEST_F(AtlasTest, ALargeSpriteListsOnlyItsVisibleParts) {
    BakeSheet(
        R"svg(<symbol id="hill" viewBox="0 0 320 320"><rect x="5" y="245" width="150" height="75"/></symbol>)svg");
    const auto& patches = Sprite("hill").Require("patches").AsList();
    ASSERT_EQ(patches.size(), 1U);
    // The shape spans 5 to 155 across and 0 to 75 up from the bottom. The patch is widened to 0 to
    // 160 and 0 to 80, given as fractions of 320.
    EXPECT_EQ(ReadAs<Vec4>(patches[0]), Vec4(0, 0, 0.5f, 0.25f));
}

TEST_F(AtlasTest, OpaqueArtTheSameAcrossEachRowListsTheColoursWhereItsGradientBends) {
    // With x2 at 0 and y2 at 1 the first gradient runs downwards; the second keeps the default
    // direction, left to right.
    BakeSheet(R"svg(
        <defs>
          <linearGradient id="down" x2="0" y2="1">
            <stop stop-color="#000"/><stop offset=".5" stop-color="#f80"/><stop offset="1" stop-color="#fff"/>
          </linearGradient>
          <linearGradient id="across"><stop stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient>
        </defs>
        <symbol id="sky" viewBox="0 0 16 200"><rect width="16" height="200" fill="url(#down)"/></symbol>
        <symbol id="dusk" viewBox="0 0 16 200"><rect width="16" height="200" fill="url(#across)"/></symbol>
        <symbol id="mist" viewBox="0 0 16 200"><rect width="16" height="200" fill="url(#down)" opacity="0.5"/></symbol>
        )svg");
    const auto& bands = Sprite("sky").Require("bands").AsList();
    // From the bottom up, from the centre of the bottom row to that of the top one, bending at the middle: a row or
    // two there may be listed, as the rounding falls.
    ASSERT_THAT(bands.size(), AllOf(Ge(3U), Le(4U)));
    // Each entry is a height followed by red, green and blue. Row centres lie half a texel in: 0.5
    // / 200 = 0.0025 and 199.5 / 200 = 0.9975.
    EXPECT_THAT(ReadAs<std::vector<float>>(bands.front()),
                ElementsAre(0.0025f, FloatNear(255, 2), FloatNear(255, 2), FloatNear(255, 2)));
    EXPECT_THAT(ReadAs<std::vector<float>>(bands.back()),
                ElementsAre(0.9975f, FloatNear(0, 2), FloatNear(0, 2), FloatNear(0, 2)));
    for (size_t at = 1; at + 1 < bands.size(); ++at) {
        EXPECT_THAT(ReadAs<std::vector<float>>(bands[at]),
                    ElementsAre(FloatNear(0.5f, 0.02f), FloatNear(255, 2), FloatNear(136, 8), FloatNear(0, 8)));
    }
    // One sprite changes along its rows and the other is not opaque, so neither can be drawn from
    // a list of row colours.
    EXPECT_EQ(Sprite("dusk").Find("bands"), nullptr);
    EXPECT_EQ(Sprite("mist").Find("bands"), nullptr);
}

TEST_F(AtlasTest, ABorrowedSpriteIsCentredAndFollowsItsSheet) {
    // Only the lender differs in the second round; the borrowing sheet is written with the same
    // text and must still be baked again.
    for (const auto& [color, texel] : {std::pair{"coral", kCoral}, {"plum", kPlum}}) {
        WriteSheet("lender", std::string("<symbol id='bar' viewBox='0 0 8 4'><rect width='8' height='4' fill='var(--") +
                                 color + ")'/></symbol>");
        BakeSheet("<symbol id='a' viewBox='0 0 40 40'><image href='lender/bar' x='20' y='20' height='10'/></symbol>");
        // A height of 10 makes the 8 by 4 bar 20 wide. Centred on (20, 20) it covers 10 to 30
        // across and 15 to 25 down; placed by its corner it would miss (12, 20).
        EXPECT_EQ(Texel("a", 12, 20), texel);
        EXPECT_EQ(Texel("a", 20, 12), 0u);
    }
}

TEST_F(AtlasTest, FaultsAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> kCases[] = {
        {"<g></symbol>", "mismatch"},
        {"<rect fill='var(--mauve)'/>", "no colour 'mauve'"},
        {"<use href='#gone'/>", "'#gone' names nothing"},
        {"<rect style='fill:url(#gone)'/>", "'#gone' names nothing"},
        {"<image href='gone/bar'/>", "'gone/bar' names no sprite"},
        {"<g id='fine'/>", "already used on line 2"},
        {"<symbol id='a'/>", "needs a viewBox"},
        {"<symbol id='a/b' viewBox='0 0 4 4'/>", "needs an id"},
        {"<symbol id='a' viewBox='0 0 4 4' data-pivot='1'/>", "data-pivot needs 2 numbers"},
        {"<symbol id='a' viewBox='0 0 4 4' data-border='3 0 3 0'/>", "larger than the sprite"},
        {"<symbol id='a' viewBox='0 0 9000 4'/>", "lower its data-scale"},
    };
    for (const auto& [content, message] : kCases) {
        WriteSheet("sheet", std::string("<symbol id='fine' viewBox='0 0 4 4'/>\n") + content);
        EXPECT_THAT(Bake().m_errors, ElementsAre(AllOf(HasSubstr("sheet.svg:3: "), HasSubstr(message))));
    }
}

}  // namespace
