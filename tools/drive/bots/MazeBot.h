#pragma once

#include "drive/bots/Hand.h"

class KVO_Maze;
class KVO_Maze_Trout;

/// Walks the maze's hero by taps on the arrow buttons.
class MazeBot {
public:
    /// A careful bot fetches the keys, heals and fights back; a reckless one runs into monsters and just watches.
    enum class Style { Careful, Reckless };

    MazeBot(const KVO_Maze& a_game, Style a_style) : m_game(a_game), m_style(a_style) {}

    /// Call before each frame.
    void Play();

private:
    bool IsWanted(const KVO_Maze_Trout& a_cell) const;
    void StepTowardsNearestWanted();

    const KVO_Maze& m_game;
    Style m_style;
    float m_nextTapTime = 0;
    Hand m_hand;
};
