/*
 * Builds tile maps from rows of text and checks their cells, solidity and pixels. Map puts the
 * rows into YAML, where "\n" starts a new row. Pixels read with At show the last Shoot, so a
 * change needs another Shoot first.
 */
#include "engine/graphics/TileMap.h"

#include "engine/graphics/PixelTest.h"

using namespace engine;

class TileMapTest : public PixelTest {
protected:
    TileMap* Map(const std::string& a_rows) {
        return Build(R"(
TileMap:
  cellSize: 100
  origin: [-1, -1]
  legend:
    - {key: "#", name: ground, sprite: test/red, top: test/green}
    - {key: "*", name: star, solid: false}
  rows: ")" + a_rows +
                     "\"")
            ->Get<TileMap>();
    }
};

TEST_F(TileMapTest, SectionsLieSideBySideAndEdgesFollowRemovals) {
    // Blank lines part the sections: columns -1 to 0, then 1, then 2. The last one has a star at y
    // = 1 and ground at y = -1.
    TileMap* map = Map(R"(#\n#.\n\n*\n\n\n*\n \n#\n)");
    EXPECT_EQ(map->LastCell(), Vec2i(2, 1));
    EXPECT_EQ(map->TileAt({1, -1})->m_name, "star");
    EXPECT_FALSE(map->IsSolid({2, 1}));
    EXPECT_TRUE(map->IsSolid({2, -1}));
    EXPECT_EQ(map->TileAt({-2, 0}), nullptr);
    Shoot();
    EXPECT_EQ((std::array{At(-50, 50), At(-50, -50), At(150, -50)}),
              (std::array<std::string, 3>{kGreen, kRed, kBlack}));

    const uint32_t version = map->Version();
    map->RemoveTile({99, 0});
    EXPECT_EQ(map->Version(), version);
    map->RemoveTile({-1, 0});
    EXPECT_NE(map->Version(), version);
    map->OnFieldsChanged();
    Shoot();
    EXPECT_EQ(At(-50, 50), kBlack);
    // With the tile above it gone, this cell changes from red to the green top.
    EXPECT_EQ(At(-50, -50), kGreen);

    EXPECT_THAT(DataErrorOf([&] { Map("#?"); }), testing::HasSubstr("the legend has no tile '?'"));
}

TEST_F(TileMapTest, FillsTheViewToItsEdgesFarAlongALongCourse) {
    Map(std::string(3000, '#'));
    // The odd 30 leaves a cut cell at both edges of the view.
    m_camera->SetLocalPosition({200'030, 0, 0});
    Shoot();
    for (int x = -374; x < 375; ++x) ASSERT_EQ(At(x, -50), kGreen) << x;
    EXPECT_EQ(Statistics().m_drawCalls, 1);
}
