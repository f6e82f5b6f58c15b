/*
 * Ties a wall piece to its room: Broken hands the wall to the room's BrokenWall, which reads the
 * side back through Direct and decides whether the wall opens.
 */
#pragma once

#include "tablegames/maze/KVO_Maze_Trout.h"

/// One side of a room, which some projectiles can break.
class KVO_Maze_Wall : public Component {
public:
    static void Describe(Fields<KVO_Maze_Wall>& a_fields) {
        a_fields.Add("m_baseTrout", &KVO_Maze_Wall::m_baseTrout).Required();
        a_fields.Add("m_wallDirect", &KVO_Maze_Wall::m_wallDirect);
    }

    void Broken() { m_baseTrout->BrokenWall(*this); }
    KVO_Maze_Trout::WALL_DIRECT Direct() const { return m_wallDirect; }

private:
    Ref<KVO_Maze_Trout> m_baseTrout;
    KVO_Maze_Trout::WALL_DIRECT m_wallDirect = KVO_Maze_Trout::WALL_DIRECT::UP;
};
