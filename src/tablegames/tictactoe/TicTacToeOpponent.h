#pragma once

#include <vector>

#include "tablegames/tictactoe/TicTacToeRules.h"

struct KVO_List_TicTacToeParam;

/// The heroine's choice of a cell: she wins when she can, blocks unless she overlooks the threat, opens by her book
/// when she is minded to, and otherwise takes any free cell. Of the cells she picks among at random, the last is never
/// taken.
class TicTacToeOpponent : public TicTacToeRules {
public:
    /// `a_playerCell` is the player's last move, which her book answers.
    TicTacToeOpponent(const KVO_List_TicTacToeParam& a_skill, const Board& a_board, SignType a_herSign,
                      int a_playerCell)
        : m_skill(a_skill), m_board(a_board), m_herSign(a_herSign), m_playerCell(a_playerCell) {}

    /// Draws from the run's random generator; the board must have a free cell.
    int Choose() const;
    /// The chance of each cell being chosen.
    std::array<float, kCellCount> Odds() const;

    /// Her answers to the player's first move, and the other free cells.
    std::vector<int> Book() const;
    std::vector<int> OffBook() const;
    std::vector<int> EmptyCells() const;

private:
    /// The cells that the rules after winning and blocking choose among, and their chances.
    void AddFreeChoice(std::array<float, kCellCount>& a_odds, float a_share) const;

    const KVO_List_TicTacToeParam& m_skill;
    Board m_board;
    SignType m_herSign;
    int m_playerCell;
};
