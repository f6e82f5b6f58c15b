#pragma once

#include "drive/bots/Hand.h"
#include "tablegames/tictactoe/TicTacToeRules.h"

class KVO_TicTacToe;
struct KVO_List_TicTacToeParam;

/// Plays the player's noughts by taps. It knows her habits, and plays the cell that gives the best chance of the
/// result it aims at against them.
class TicTacToeBot {
public:
    enum class Aim { Win, Lose };

    TicTacToeBot(const KVO_TicTacToe& a_game, Aim a_aim) : m_game(a_game), m_aim(a_aim) {}

    /// Call before each frame.
    void Play();

    /// The player's best cell on a board where the player is to move.
    static int Choose(const TicTacToeRules::Board& a_board, const KVO_List_TicTacToeParam& a_skill, Aim a_aim);

private:
    bool IsPlayersGo() const;

    const KVO_TicTacToe& m_game;
    Aim m_aim;
    Hand m_hand;
};
