#pragma once

#include <array>

/// The board of tic-tac-toe and what it says about a game, free of the screen. Cells are numbered 0 to 8 row by row.
class TicTacToeRules {
public:
    enum class SignType { EMPTY, MARU, BATSU };
    enum class PlayerType { PLAYER, ENEMY };
    enum class Winner { NONE, PLAYER, ENEMY, DRAW };

    static constexpr int kCellCount = 9;
    static constexpr int kCentre = 4;
    static constexpr int kLineCount = 8;
    static constexpr int kNoLine = -1;

    using Board = std::array<SignType, kCellCount>;
    using Line = std::array<int, 3>;

    /// Three rows, three columns and the two diagonals; a line's index names its graphic.
    static constexpr std::array<Line, kLineCount> kLines{
        {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

    static SignType Other(SignType a_sign) { return a_sign == SignType::MARU ? SignType::BATSU : SignType::MARU; }
    static PlayerType Other(PlayerType a_side) {
        return a_side == PlayerType::PLAYER ? PlayerType::ENEMY : PlayerType::PLAYER;
    }
    static bool IsCorner(int a_cell) { return a_cell == 0 || a_cell == 2 || a_cell == 6 || a_cell == 8; }
    static bool IsEdge(int a_cell) { return a_cell % 2 == 1; }

    /// The first line, by index, whose three cells hold the sign; kNoLine if none.
    static int FullLine(const Board& a_board, SignType a_sign);
    /// Whether a sign in this empty cell would complete a line of that sign.
    static bool CompletesLine(const Board& a_board, int a_cell, SignType a_sign);
    /// The lowest-numbered cell that completes a line of the sign; -1 if none.
    static int FirstCompletingCell(const Board& a_board, SignType a_sign);
    static int CountFilled(const Board& a_board);

    /// `MARU` lines are looked for before `BATSU` lines. A full board without a line is a draw.
    /// `a_movedSign` belongs to `a_movedSide`, the side that has just moved, and the other sign to the other side.
    static bool CheckWinner(const Board& a_board, SignType a_movedSign, PlayerType a_movedSide, Winner& a_winner,
                            int& a_lineIndex);
};
