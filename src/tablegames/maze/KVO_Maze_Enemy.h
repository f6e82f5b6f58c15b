#pragma once

#include <array>
#include <functional>

#include "tablegames/maze/KVO_Maze_CharaBase.h"
#include "tablegames/maze/MazeRows.h"

class KVO_Maze_EnemyProjectile;

/// A monster of the maze. Its row says how it roams, how it moves once it has seen the hero, and when it shoots.
class KVO_Maze_Enemy : public KVO_Maze_CharaBase {
public:
    enum class State { IDLE, MOVE, WARP, WAIT, BATTLE, SPAWN, BLOWN, BEFOREPROJ, AFTERPROJ };
    /// Quarter turns, the most wanted first.
    using Priorities = std::array<int, 4>;

    static constexpr float BLOWN_SPEED = 800;
    static constexpr float BLOWN_ROTATE = 960;

    static void Describe(Fields<KVO_Maze_Enemy>& a_fields);

    void Init() override;
    void SetEnemyParam(const KVO_List_MazeMonsterParam& a_row);
    const KVO_List_MazeMonsterParam& EnemyParam() const { return m_enemyParam; }
    void SetDelegate(std::function<void()> a_onDead) { m_onDeadFunction = std::move(a_onDead); }
    void SetTarget(KVO_Maze_CharaBase* a_chara) { m_target = a_chara; }
    void SetRoute(KVO_Maze_Trout* a_cell) override;

    void StartStateSpawn();
    void StartStateIdle();
    void ChangeState(State a_state);
    State GetState() const { return m_state; }

    /// At no life it switches itself off, which returns it to the pool.
    void Damage(int a_damage) override;
    bool IsEnableBattle() const { return m_state != State::SPAWN; }
    void StartBattle();
    void EndBattle(int a_damage);
    void Blown(Direct a_direct);
    void Shoot();
    void DirectTarget();
    /// Looks ahead, right and left as far as the walls allow, for the room that the hero is in or is stepping into.
    bool IsSightHero(KVO_Maze_Trout*& a_base, KVO_Maze_Trout*& a_next) const;

    void OnStart() override;
    void OnUpdate() override;

private:
    void UpdateState();
    void UpdateBlown();
    void FinishStep();
    void ForgetSight();
    void StartMove();
    void _StartMove(KVO_Define_MazeMoveType a_type, float a_speed, float a_wait);
    void Chase(float a_speed, float a_wait);
    void StepAtRandom(float a_speed, float a_wait);
    void StepByPriority(KVO_Maze_Trout* a_from, const Priorities& a_priorities, float a_speed, float a_wait);
    void Step(KVO_Maze_Trout* a_from, Direct a_direct, float a_speed, float a_wait);
    Direct MoveDirectPriority(const Priorities& a_priorityArray) const;
    bool IsThroughWall() const { return m_enemyParam.m_throughWall == 1; }

    Ref<Node> m_spawnEffectObject;
    float m_spawnTime = 3;
    Ref<KVO_Maze_EnemyProjectile> m_projectile;

    KVO_List_MazeMonsterParam m_enemyParam;
    std::function<void()> m_onDeadFunction;
    Ref<KVO_Maze_CharaBase> m_target;
    State m_state = State::IDLE;
    float m_stateTime = 0;
    KVO_Define_MazeMoveType m_moveType = KVO_Define_MazeMoveType::IDLE;
    Ref<KVO_Maze_Trout> m_route;
    Ref<KVO_Maze_Trout> m_targetPoint;
    float m_moveWaitTime = 0;
    float m_moveWaitTimeCount = 0;
    /// Where the hero was last seen standing, and stepping to.
    Ref<KVO_Maze_Trout> m_sightBaseTrout;
    Ref<KVO_Maze_Trout> m_sightNextTrout;
    Vec2 m_blownSpeed{0};
    float m_blownRotate = 0;
};
