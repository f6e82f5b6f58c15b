#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "framework/util/KVO_Rand.h"

/// Generates a maze, and holds it as a grid of squares: rooms at odd coordinates, walls between them, row 0 on top.
/// One seed gives one maze, so the order of the draws must not change.
class KVO_Maze_BoardBase {
public:
    static constexpr int kRandomSeed = -1;

    struct Board {
        bool m_isPass = false;
    };

    virtual ~KVO_Maze_BoardBase() = default;

    /// Digs a maze with exactly one way between any two rooms. The sizes count squares, and are rounded up to odd.
    virtual void Create(int a_width, int a_height, int a_seed);
    /// Opens up to that many more walls, which makes loops.
    void RemoveWall(int a_count);

    /// The square on one side of a room; `a_step` leads to the room beyond it.
    static engine::Vec2i SquareBeside(engine::Vec2i a_room, engine::Vec2i a_step) { return 2 * a_room + 1 + a_step; }
    bool Contains(engine::Vec2i a_square) const;
    bool IsOpen(engine::Vec2i a_room, engine::Vec2i a_step) const;
    Board& GetBoard(int a_x, int a_y) { return m_boardArray.at(a_y).at(a_x); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// How many rooms there are across and down.
    engine::Vec2i Rooms() const { return {m_basePointWidth, m_basePointHeight}; }
    KVO_Rand& Rand() { return m_rand; }

private:
    /// A room still to be dug, or a wall that may be opened.
    struct CreateBoard {
        int m_index = 0;
        int m_x = 0;
        int m_y = 0;
    };

    void _ExecAnahori(int a_prevIndex, int a_index);
    std::vector<int> UndugNeighbours(int a_x, int a_y) const;
    void ListWalls(int a_firstX, int a_firstY, std::vector<CreateBoard>& a_walls) const;

    std::vector<std::vector<Board>> m_boardArray;
    int m_width = 0;
    int m_height = 0;
    int m_basePointWidth = 0;
    int m_basePointHeight = 0;
    std::vector<CreateBoard> m_createBoardList;
    KVO_Rand m_rand;
};
