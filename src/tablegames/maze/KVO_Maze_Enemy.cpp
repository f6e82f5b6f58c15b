/*
 * Runs a monster as a state machine, from its spawning to its death or its being thrown off the
 * board. While the monster is ready, a frame first updates the shared sliding, then acts on the
 * current state, then adds to the time spent in it. IDLE picks a move or a shot, MOVE waits for
 * the slide to end, and the timed states lead back to IDLE. Fights are driven from outside: the
 * hero calls StartBattle, Damage and EndBattle, or Blown when he holds the sword. The parameter
 * row has to be set first, then the route, before a spawn begins.
 */
#include "tablegames/maze/KVO_Maze_Enemy.h"

#include "engine/core/Layers.h"
#include "tablegames/common/TableGame.h"
#include "tablegames/maze/KVO_Maze_EnemyProjectile.h"
#include "tablegames/maze/KVO_Maze_Trout.h"
#include "ui/Shortcuts.h"

namespace {

constexpr float kBlownSeconds = 2;
// Ten hearts, at a thousand to the heart. A monster with more life would stay in BLOWN and be hit
// again on the next frame.
constexpr int kBlownDamage = 10000;

}  // namespace

void KVO_Maze_Enemy::Describe(Fields<KVO_Maze_Enemy>& a_fields) {
    a_fields.Inherit<KVO_Maze_CharaBase>();
    a_fields.Add("m_spawnEffectObject", &KVO_Maze_Enemy::m_spawnEffectObject).Required();
    a_fields.Add("m_spawnTime", &KVO_Maze_Enemy::m_spawnTime);
    a_fields.Add("m_projectile", &KVO_Maze_Enemy::m_projectile).Required();
}

void KVO_Maze_Enemy::OnStart() {
    SetLife(1);
    SetDirect(static_cast<Direct>(Random::Range(0, static_cast<int>(Direct::Left))));
    // As a sibling of the monster, the shot keeps flying when Damage switches the monster's own
    // node off.
    m_projectile->StowUnder(GetNode()->Parent());
}

// Clears the route too, and SetEnemyParam calls this, so SetRoute must come after it: the SPAWN
// state reads the position of m_route.
void KVO_Maze_Enemy::Init() {
    KVO_Maze_CharaBase::Init();
    m_route = m_targetPoint = nullptr;
    m_state = State::IDLE;
    m_stateTime = m_moveWaitTime = m_moveWaitTimeCount = 0;
    m_moveType = KVO_Define_MazeMoveType::IDLE;
    ForgetSight();
    m_blownSpeed = Vec2(0);
    m_blownRotate = 0;
}

void KVO_Maze_Enemy::SetEnemyParam(const KVO_List_MazeMonsterParam& a_row) {
    Init();
    SetLife(a_row.m_life);
    SetSpriteNamePrefix(a_row.m_spriteNamePrefix);
    // The last shot of its former life may still be flying, and must not change its kind in mid-air.
    m_projectile->GetNode()->SetActive(false);
    m_projectile->Setup(a_row.m_projSpriteNamePrefix, a_row.m_projType, a_row.m_projSpeed);
    // The monster keeps its own copy of the row, from which its states later read their times,
    // speeds and shooting rules.
    m_enemyParam = a_row;
}

void KVO_Maze_Enemy::SetRoute(KVO_Maze_Trout* a_cell) {
    m_route = a_cell;
}

void KVO_Maze_Enemy::StartStateIdle() {
    // Being blown away leaves the node rotated, so a reused monster has to be set upright.
    GetNode()->SetLocalAngles(Vec3(0));
    SetLayer(Layers::Find("Enemy"));
    ChangeState(State::IDLE);
}

void KVO_Maze_Enemy::StartStateSpawn() {
    StartStateIdle();
    ChangeState(State::SPAWN);
    // Must follow ChangeState, which switches the effect off on entering a state.
    m_spawnEffectObject->SetActive(true);
}

void KVO_Maze_Enemy::ChangeState(State a_state) {
    m_state = a_state;
    m_stateTime = Clock::Delta();
    m_spawnEffectObject->SetActive(false);
    // The aim is taken once, on entering the state. Shoot uses that facing after m_projBeforeTime,
    // so a hero who moves meanwhile is not followed.
    if (a_state == State::BEFOREPROJ && m_enemyParam.m_projTargetDirect == 1) DirectTarget();
}

void KVO_Maze_Enemy::OnUpdate() {
    if (!m_isReady) return;
    KVO_Maze_CharaBase::OnUpdate();
    UpdateState();
    m_stateTime += Clock::Delta();
}

void KVO_Maze_Enemy::UpdateState() {
    switch (m_state) {
        // A monster that starts neither a step nor a shot stays in IDLE and decides afresh on the
        // next frame.
        case State::IDLE: StartMove(); break;
        case State::MOVE:
            if (!m_isMove) FinishStep();
            break;
        case State::WAIT:
            m_moveWaitTimeCount += Clock::Delta();
            if (m_moveWaitTimeCount >= m_moveWaitTime) ChangeState(State::IDLE);
            break;
        case State::SPAWN:
            GetNode()->SetLocalPosition(m_route->GetNode()->LocalPosition());
            if (m_stateTime >= m_spawnTime) ChangeState(State::IDLE);
            break;
        case State::BLOWN: UpdateBlown(); break;
        case State::BEFOREPROJ:
            // What was seen before the shot must not start a chase after it; the hero has to be
            // sighted anew.
            ForgetSight();
            if (m_stateTime < m_enemyParam.m_projBeforeTime) break;
            Shoot();
            ChangeState(State::AFTERPROJ);
            break;
        case State::AFTERPROJ:
            ForgetSight();
            if (m_stateTime >= m_enemyParam.m_projAfterTime) ChangeState(State::IDLE);
            break;
        case State::WARP:
        // In a fight, the hero's UpdateBattle pulls the monster and deals the damage, and his
        // EndBattle releases it.
        case State::BATTLE: break;
    }
}

void KVO_Maze_Enemy::Damage(int a_damage) {
    KVO_Maze_CharaBase::Damage(a_damage);
    if (!IsDead()) return;
    ui::PlayCue("SE_MZ_BATTLE_BREAK");
    // The hero's EndBattle brings a killed monster here once more, still in BATTLE; the check for
    // an active node keeps the effect from playing twice.
    if (m_state == State::BATTLE && GetNode()->IsActive()) TableGame::PlayEffectOver("FX_mazePoof", *GetNode());
    GetNode()->SetActive(false);
    m_onDeadFunction();
}

void KVO_Maze_Enemy::StartBattle() {
    ChangeState(State::BATTLE);
    // Only pauses the slide, so that EndBattle can resume a step cut short by the fight.
    StopMove();
}

void KVO_Maze_Enemy::EndBattle(int a_damage) {
    Damage(a_damage);
    if (!IsDead()) ChangeState(RestartMove() ? State::MOVE : State::IDLE);
}

void KVO_Maze_Enemy::Blown(Direct a_direct) {
    StopMove();
    SetEnableCollision(false);
    m_blownSpeed = Vec2(HeadingOf(a_direct)) * BLOWN_SPEED;
    // In degrees a second: over the two seconds of kBlownSeconds, 960 makes 1920 degrees, or five
    // and a third turns.
    m_blownRotate = a_direct == Direct::Up || a_direct == Direct::Right ? BLOWN_ROTATE : -BLOWN_ROTATE;
    ChangeState(State::BLOWN);
}

void KVO_Maze_Enemy::UpdateBlown() {
    Node* node = GetNode();
    node->SetLocalPosition(node->LocalPosition() + Vec3(m_blownSpeed * Clock::Delta(), 0));
    node->SetLocalAngles(node->LocalAngles() + Vec3(0, 0, m_blownRotate * Clock::Delta()));
    if (m_stateTime >= kBlownSeconds) Damage(kBlownDamage);
}

void KVO_Maze_Enemy::Shoot() {
    // The monster has this one projectile, so shooting again calls back a shot still in flight.
    m_projectile->Shoot(GetNode()->WorldPosition(), GetDirectAngle(m_direct));
    ui::PlayCue("SE_MZ_SHOT");
}
