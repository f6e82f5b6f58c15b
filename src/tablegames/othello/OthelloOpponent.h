#pragma once

#include "tablegames/othello/OthelloRules.h"

struct KVO_List_OthelloParam;

/// The heroine's choice of a move: she weighs each one by its place, the stones it turns and, if she may, the reply.
class OthelloOpponent : public OthelloRules {
public:
    OthelloOpponent(const KVO_List_OthelloParam& a_skill, const Board& a_board, BoardType a_side)
        : m_skill(a_skill), m_board(a_board), m_side(a_side) {}

    /// Writes the priorities into the legal moves, of which there must be one, and returns the cell to play.
    /// Of several best moves the last is never taken.
    int Choose(std::vector<PutableStoneScore>& a_moves) const;

private:
    void Weigh(PutableStoneScore& a_move) const;
    void LookAhead(PutableStoneScore& a_move) const;
    int Worth(const PutableStoneScore& a_move) const;
    bool IsInDeadZone(int a_index) const;
    int CountOpenPoints(int a_index) const;
    int CheckOpenPoint(int a_x, int a_y) const;

    const KVO_List_OthelloParam& m_skill;
    Board m_board;
    BoardType m_side;
};
