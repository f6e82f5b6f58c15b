#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

/// The maze's design tables. Life and damage count thousandths of a heart.

enum class KVO_Define_MazeProjType { NONE, NORMAL, THROUGH, DESTROY, THROUGH_DESTROY };

enum class KVO_Define_MazeProjShootCondition { NONE, MOVE, SIGHT, MOVE_SIGHT };

/// A monster stands still with IDLE, ESCAPE, the curves, STRAIGHT_LR and WARP.
enum class KVO_Define_MazeMoveType {
    IDLE,
    FACETARGET,
    CHASE,
    ESCAPE,
    WANDERING,
    RIGHT_CURVE,
    LEFT_CURVE,
    RANDOM,
    STRAIGHT_RIGHT,
    STRAIGHT_LEFT,
    STRAIGHT_LR,
    WARP,
};

/// A kind of monster. The three battle rates are per second, and speeds of movement are steps per second.
struct KVO_List_MazeMonsterParam {
    static void Describe(Fields<KVO_List_MazeMonsterParam>& a_fields);

    int id = 0;
    std::string m_spriteNamePrefix{};
    int m_life = 0;
    int m_attack = 0;
    int m_damage = 0;
    int m_burstDamage = 0;
    KVO_Define_MazeMoveType m_normalMoveType{};
    float m_normalMoveSpeed = 0;
    float m_normalMoveWaitTime = 0;
    KVO_Define_MazeMoveType m_sightMoveType{};
    float m_sightMoveSpeed = 0;
    float m_sightMoveWaitTime = 0;
    int m_throughWall = 0;
    KVO_Define_MazeProjType m_projType{};
    KVO_Define_MazeProjShootCondition m_projShootCondition{};
    std::string m_projSpriteNamePrefix{};
    float m_projSpeed = 0;
    int m_projTargetDirect = 0;
    float m_projBeforeTime = 0;
    float m_projAfterTime = 0;
};

/// A stage of the maze. The time, mattocks, clocks and the arrows' speed have no effect.
struct KVO_List_MazeParam {
    static void Describe(Fields<KVO_List_MazeParam>& a_fields);

    /// Why the stage cannot be played; empty when it can.
    std::string Fault(int a_monsterKinds, int a_tutorials) const;

    int m_stageNum = 0;
    int m_tutorialId = -1;
    int m_life = 0;
    int m_time = 0;
    int m_initRand = -1;
    int m_width = 0;
    int m_height = 0;
    int m_removeWallCount = 0;
    int m_keyNum = 0;
    int m_powerSwordNum = 0;
    int m_mattokNum = 0;
    int m_potionNum = 0;
    int m_clockNum = 0;
    int m_powerShieldNum = 0;
    int m_doorDummyNum = 0;
    int m_needleTrapNum = 0;
    float m_needleDisableTime = 0;
    float m_needleEnableTime = 0;
    int m_arrowSwitchNum = 0;
    float m_arrowSwitchSpeed = 0;
    std::vector<int> m_enemyType{};
    std::vector<int> m_enemyRate{};
    int m_enemyInitCount = 0;
    int m_enemyMaxCount = 0;
    float m_enemySpawnTime = 0;
};

using KVO_List_MazeMonsterParamData = Table<KVO_List_MazeMonsterParam>;
using KVO_List_MazeParamData = Table<KVO_List_MazeParam>;
