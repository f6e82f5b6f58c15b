#include <set>

#include "support/GameTest.h"
#include "tablegames/maze/KVO_Maze_BoardBase.h"
#include "tablegames/maze/MazeRows.h"

namespace {

int CountOpenSquares(KVO_Maze_BoardBase& a_board) {
    int count = 0;
    for (int y = 0; y < a_board.Height(); ++y) {
        for (int x = 0; x < a_board.Width(); ++x) count += a_board.GetBoard(x, y).m_isPass;
    }
    return count;
}

void Flood(const KVO_Maze_BoardBase& a_board, Vec2i a_room, std::set<std::pair<int, int>>& a_reached) {
    if (!a_reached.emplace(a_room.x, a_room.y).second) return;
    for (const Vec2i step : {Vec2i(0, -1), Vec2i(0, 1), Vec2i(-1, 0), Vec2i(1, 0)}) {
        if (a_board.IsOpen(a_room, step)) Flood(a_board, a_room + step, a_reached);
    }
}

TEST(MazeBoard, EverySeedJoinsAllRoomsByExactlyOneWay) {
    for (int seed = 0; seed < 2000; ++seed) {
        KVO_Maze_BoardBase board;
        const Vec2i rooms(1 + seed % 10, 1 + seed / 10 % 10);
        board.Create(2 * rooms.x + seed / 100 % 2, 2 * rooms.y + 1, seed);
        ASSERT_EQ(board.Rooms(), rooms);
        std::set<std::pair<int, int>> reached;
        Flood(board, {0, 0}, reached);
        ASSERT_EQ(std::ssize(reached), rooms.x * rooms.y) << seed;
        ASSERT_EQ(CountOpenSquares(board), 2 * rooms.x * rooms.y - 1) << seed;
    }
}

TEST(MazeBoard, RemovingWallsSparesTheLastRowAndColumn) {
    KVO_Maze_BoardBase board;
    board.Create(13, 13, 7);
    KVO_Maze_BoardBase before = board;
    board.RemoveWall(3);
    EXPECT_EQ(CountOpenSquares(board), CountOpenSquares(before) + 3);

    board.RemoveWall(1000);
    for (int along = 0; along < 5; ++along) {
        EXPECT_EQ(board.IsOpen({along, 5}, {1, 0}), before.IsOpen({along, 5}, {1, 0}));
        EXPECT_EQ(board.IsOpen({5, along}, {0, 1}), before.IsOpen({5, along}, {0, 1}));
        for (int y = 0; y < 5; ++y) EXPECT_TRUE(board.IsOpen({along, y}, {1, 0}) && board.IsOpen({along, y}, {0, 1}));
    }
}

TEST(MazeStage, AStageThatCannotBePlayedIsRefused) {
    using Row = KVO_List_MazeParam;
    const Row sound{
        .m_width = 3, .m_height = 3, .m_keyNum = 1, .m_enemyType = {1}, .m_enemyRate = {1}, .m_enemyMaxCount = 1};
    EXPECT_EQ(sound.Fault(2, 0), "");
    EXPECT_NE(sound.Fault(1, 0), "");
    for (const auto& [field, value] :
         {std::pair{&Row::m_keyNum, 0}, {&Row::m_potionNum, 5}, {&Row::m_tutorialId, 0}, {&Row::m_enemyInitCount, 2}}) {
        Row row = sound;
        row.*field = value;
        EXPECT_NE(row.Fault(2, 0), "") << value;
    }
}

}  // namespace
