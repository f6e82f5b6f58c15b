#pragma once

#include <array>
#include <vector>

/// The rules of Othello, as plain values and functions. Cells are numbered row by row from the top left.
struct OthelloRules {
    /// A cell's content, and a side.
    enum class BoardType { Empty, Black, White };

    static constexpr int kSize = 8;
    static constexpr int kCellCount = kSize * kSize;

    /// Indexed [y][x].
    using Board = std::array<std::array<BoardType, kSize>, kSize>;

    /// A legal move. The priorities are the heroine's: see OthelloOpponent.
    struct PutableStoneScore {
        int m_index = 0;
        int m_stoneScore = 0;  ///< Twice the stones turned, and one: what the move adds to the mover's lead.
        int m_priority = 0;
        int m_playerPriority = 0;  ///< The priority before looking ahead.
        int m_enemyPriority = 0;   ///< The worth of the best reply.
    };

    /// A stone to turn.
    struct PutPosition {
        int m_x = 0;
        int m_y = 0;
    };

    /// The eight directions, as dx and dy.
    static constexpr std::array<std::array<int, 2>, 8> s_PutableBoardArray{
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

    static Board StartBoard();
    static BoardType Other(BoardType a_side) {
        return a_side == BoardType::Black ? BoardType::White : BoardType::Black;
    }
    static bool IsOnBoard(int a_x, int a_y) { return a_x >= 0 && a_x < kSize && a_y >= 0 && a_y < kSize; }
    static bool IsCorner(int a_index);
    static bool HoldsCorner(const Board& a_board, BoardType a_side);
    static int Count(const Board& a_board, BoardType a_type);
    static void CalcScore(const Board& a_board, int& a_black, int& a_white);

    /// How many stones a stone put on the cell turns in one direction. They are appended to the list, if one is given.
    static int CheckReverse(const Board& a_board, int a_index, BoardType a_side, int a_dx, int a_dy,
                            std::vector<PutPosition>* a_list = nullptr);
    /// All the stones that a move turns, direction by direction; none when the move is illegal.
    static std::vector<PutPosition> StonesTurned(const Board& a_board, int a_index, BoardType a_side);
    /// Refills the list with the side's legal moves in cell order, and tells whether there are any.
    static bool CheckPutableBoard(const Board& a_board, BoardType a_side, std::vector<PutableStoneScore>& a_list);
    /// The board after a legal move.
    static Board AfterMove(Board a_board, int a_index, BoardType a_side);
    static bool IsFinished(const Board& a_board, int a_passesInARow);
};
