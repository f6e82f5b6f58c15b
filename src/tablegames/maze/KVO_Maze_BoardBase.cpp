/*
 * Digs the maze by a depth-first walk, and tells which sides of a room are open. Create lists the
 * undug rooms, _ExecAnahori strikes them off as it carves, and RemoveWall may open more walls
 * afterwards. The draws share m_rand, which Create seeds first.
 */
#include "tablegames/maze/KVO_Maze_BoardBase.h"

#include <algorithm>

using engine::Vec2i;

void KVO_Maze_BoardBase::Create(int a_width, int a_height, int a_seed) {
    if (a_seed == kRandomSeed) {
        m_rand.InitRand();
    } else {
        m_rand.InitRand(a_seed);
    }
    m_basePointWidth = a_width / 2;
    m_basePointHeight = a_height / 2;
    m_width = 2 * m_basePointWidth + 1;
    m_height = 2 * m_basePointHeight + 1;
    m_boardArray.assign(m_height, std::vector<Board>(m_width));

    const int roomCount = m_basePointWidth * m_basePointHeight;
    m_createBoardList.clear();
    for (int index = 0; index < roomCount; ++index) {
        m_createBoardList.push_back({index, index % m_basePointWidth, index / m_basePointWidth});
    }
    // Without rooms there is nothing to draw from, and the walk would divide by a width of 0.
    if (roomCount == 0) return;
    const int start = m_rand.GetRandRange(0, roomCount);
    _ExecAnahori(start, start);
}

void KVO_Maze_BoardBase::_ExecAnahori(int a_prevIndex, int a_index) {
    const int x = a_index % m_basePointWidth;
    const int y = a_index / m_basePointWidth;
    GetBoard(2 * x + 1, 2 * y + 1).m_isPass = true;
    // The square between two rooms lies at the sum of their coordinates plus 1: rooms (3, 1) and
    // (2, 1) give (6, 3). The first call passes the same room twice, which gives that room's own
    // square, so no wall opens.
    GetBoard(x + a_prevIndex % m_basePointWidth + 1, y + a_prevIndex / m_basePointWidth + 1).m_isPass = true;
    std::erase_if(m_createBoardList, [a_index](const CreateBoard& a_room) { return a_room.m_index == a_index; });

    // The neighbours are looked up again after each return, because the deeper calls may have dug
    // some of them. A stale list would open a second way into such a room.
    for (std::vector<int> next = UndugNeighbours(x, y); !next.empty(); next = UndugNeighbours(x, y)) {
        _ExecAnahori(a_index, next[m_rand.GetRandRange(0, static_cast<int>(next.size()))]);
    }
}

std::vector<int> KVO_Maze_BoardBase::UndugNeighbours(int a_x, int a_y) const {
    std::vector<int> found;
    for (const Vec2i step : {Vec2i(0, -1), Vec2i(0, 1), Vec2i(-1, 0), Vec2i(1, 0)}) {
        const auto room = std::ranges::find_if(m_createBoardList, [&](const CreateBoard& a_room) {
            return a_room.m_x == a_x + step.x && a_room.m_y == a_y + step.y;
        });
        if (room != m_createBoardList.end()) found.push_back(room->m_index);
    }
    return found;
}

void KVO_Maze_BoardBase::RemoveWall(int a_count) {
    std::vector<CreateBoard> walls;
    ListWalls(2, 1, walls);
    ListWalls(1, 2, walls);
    for (int opened = 0; opened < a_count && !walls.empty(); ++opened) {
        const auto wall = walls.begin() + m_rand.GetRandRange(0, static_cast<int>(walls.size()));
        GetBoard(wall->m_x, wall->m_y).m_isPass = true;
        walls.erase(wall);
    }
}

/// Leaves out the walls within the bottom row and within the rightmost column.
void KVO_Maze_BoardBase::ListWalls(int a_firstX, int a_firstY, std::vector<CreateBoard>& a_walls) const {
    for (int y = a_firstY; y < m_height - 2; y += 2) {
        for (int x = a_firstX; x < m_width - 2; x += 2) {
            if (!m_boardArray[y][x].m_isPass) a_walls.push_back({.m_x = x, .m_y = y});
        }
    }
}

bool KVO_Maze_BoardBase::Contains(Vec2i a_square) const {
    return a_square.x >= 0 && a_square.x < m_width && a_square.y >= 0 && a_square.y < m_height;
}

bool KVO_Maze_BoardBase::IsOpen(Vec2i a_room, Vec2i a_step) const {
    // Neither the digging nor RemoveWall opens a border square, so the maze's outer sides read as
    // closed.
    const Vec2i square = SquareBeside(a_room, a_step);
    return Contains(square) && m_boardArray[square.y][square.x].m_isPass;
}
