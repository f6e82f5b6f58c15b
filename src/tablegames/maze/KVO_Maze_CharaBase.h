#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace engine {
class Collider3D;
class FrameAnimation;
}  // namespace engine

class KVO_Maze_BoardBase;
class KVO_Maze_Trout;

/// What the hero and the monsters share: life, in thousandths of a heart, and sliding from room to room.
class KVO_Maze_CharaBase : public Component {
public:
    enum class Direct { Up, Right, Down, Left, None };

    /// Quarter turns, clockwise.
    static constexpr int kAhead = 0;
    static constexpr int kRight = 1;
    static constexpr int kBack = 2;
    static constexpr int kLeft = 3;

    static void Describe(Fields<KVO_Maze_CharaBase>& a_fields);

    /// No facing counts as up.
    static Direct Turned(Direct a_direct, int a_quarterTurns);
    /// On the grid, where y grows downwards.
    static Vec2i StepOf(Direct a_direct);
    /// In the world, where y grows upwards.
    static Vec3 HeadingOf(Direct a_direct);
    /// A difference in rows wins over one in columns; None for the same room.
    static Direct DirectBetween(const KVO_Maze_Trout& a_from, const KVO_Maze_Trout& a_to);
    static float GetDirectAngle(Direct a_direct);

    virtual void Init();
    /// Only a character that is ready acts and can be touched.
    void SetReady(bool a_enabled);
    void SetEnableCollision(bool a_enabled);
    void SetLayer(int a_layer);
    void SetMazeBoard(std::vector<Ref<KVO_Maze_Trout>> a_cells, const KVO_Maze_BoardBase* a_board);
    void SetSpriteNamePrefix(const std::string& a_prefix);

    void SetLife(int a_max) { m_life = m_lifeMax = a_max; }
    virtual void Damage(int a_damage) { m_life -= a_damage; }
    void Cure(int a_amount) { m_life = std::min(m_life + a_amount, m_lifeMax); }
    virtual bool IsDead() const { return m_life <= 0; }
    int Life() const { return m_life; }
    int LifeMax() const { return m_lifeMax; }

    virtual void SetPositionTrout(KVO_Maze_Trout* a_cell);
    virtual void SetRoute(KVO_Maze_Trout* /*a_cell*/) {}
    /// The room stood in, or the one that the step began in.
    KVO_Maze_Trout* BaseTrout() const;
    /// The room stepped into, if any.
    KVO_Maze_Trout* NextTrout() const;
    virtual void SetDirect(Direct a_direct);
    Direct Facing() const { return m_direct; }

    virtual bool IsEnableMove(const KVO_Maze_Trout* a_cell, Direct a_direct) const;
    /// The neighbouring room whatever the walls; null off the maze.
    KVO_Maze_Trout* GetDirectMoveTrout(const KVO_Maze_Trout* a_cell, Direct a_direct) const;
    /// Returns the room that the step leads to, or null when none could start.
    KVO_Maze_Trout* StartMove(KVO_Maze_Trout* a_cell, Direct a_direct, float a_speed, bool a_isThrough);
    void StartMove(KVO_Maze_Trout* a_from, KVO_Maze_Trout* a_to, float a_speed);
    /// Resumes an interrupted step, and tells whether there was one.
    bool RestartMove();
    void StopMove() { m_isMove = false; }

    void OnCreate() override;
    void OnUpdate() override;

protected:
    bool m_isReady = false;
    int m_life = 0;
    int m_lifeMax = 0;
    bool m_isMove = false;
    Ref<KVO_Maze_Trout> m_baseTrout;
    Ref<KVO_Maze_Trout> m_nextTrout;
    float m_moveSpeed = 0;
    float m_moveRate = 0;
    Direct m_direct = Direct::None;

private:
    Ref<FrameAnimation> m_spriteAnimation;
    Ref<Collider3D> m_collider;
    std::vector<Ref<KVO_Maze_Trout>> m_troutList;
    const KVO_Maze_BoardBase* m_board = nullptr;
    std::vector<Ref<Component>> m_gameObjectArray;
};
