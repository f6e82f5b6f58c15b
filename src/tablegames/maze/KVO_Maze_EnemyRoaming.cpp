/*
 * Decides where a monster goes and when it shoots instead. StartMove, called in IDLE, looks for
 * the hero, then picks the sighted or the normal way of moving from the row, and the chosen way
 * ends in Step. When the slide is over, FinishStep records the room reached and goes on to a shot,
 * a wait or IDLE. The rooms where the hero was last seen are kept between steps, which lets a
 * chase go on after he is out of sight.
 */
#include "tablegames/maze/KVO_Maze_Enemy.h"

#include "tablegames/maze/KVO_Maze_Trout.h"

namespace {

using MoveType = KVO_Define_MazeMoveType;
using ShootCondition = KVO_Define_MazeProjShootCondition;
using Chara = KVO_Maze_CharaBase;

// Back comes last in these lists, so a monster turns round only at a dead end.
constexpr KVO_Maze_Enemy::Priorities kAheadThenRight{Chara::kAhead, Chara::kRight, Chara::kLeft, Chara::kBack};
constexpr KVO_Maze_Enemy::Priorities kAheadThenLeft{Chara::kAhead, Chara::kLeft, Chara::kRight, Chara::kBack};
constexpr KVO_Maze_Enemy::Priorities kRightThenAhead{Chara::kRight, Chara::kAhead, Chara::kLeft, Chara::kBack};

}  // namespace

// Stops at the first direction that shows the hero, so both results lie on one line. The monster's
// own room is not tested, since the walk moves on before it compares.
bool KVO_Maze_Enemy::IsSightHero(KVO_Maze_Trout*& a_base, KVO_Maze_Trout*& a_next) const {
    a_base = a_next = nullptr;
    if (!m_target) return false;
    for (const int turn : {kAhead, kRight, kLeft}) {
        const Direct direct = Turned(m_direct, turn);
        for (KVO_Maze_Trout* cell = m_baseTrout; IsEnableMove(cell, direct);) {
            cell = GetDirectMoveTrout(cell, direct);
            if (!cell) break;
            if (cell == m_target->BaseTrout()) a_base = cell;
            // The cell is never null here, so a hero who is not stepping, with no next room, gives
            // no false match.
            if (cell == m_target->NextTrout()) a_next = cell;
        }
        if (a_base || a_next) return true;
    }
    return false;
}

void KVO_Maze_Enemy::ForgetSight() {
    m_sightBaseTrout = m_sightNextTrout = nullptr;
}

void KVO_Maze_Enemy::DirectTarget() {
    if (!m_target) return;
    const Direct direct = DirectBetween(*m_baseTrout, *m_target->BaseTrout());
    // In the same room there is no direction, and the monster keeps its facing.
    if (direct != Direct::None) SetDirect(direct);
}

void KVO_Maze_Enemy::StartMove() {
    const KVO_List_MazeMonsterParam& kind = m_enemyParam;
    KVO_Maze_Trout* base = nullptr;
    KVO_Maze_Trout* next = nullptr;
    const bool isSeen = IsSightHero(base, next);
    const ShootCondition condition = kind.m_projShootCondition;
    // Shooting on sight comes before moving: the monster leaves IDLE here without taking a step.
    if (isSeen && (condition == ShootCondition::SIGHT || condition == ShootCondition::MOVE_SIGHT)) {
        return ChangeState(State::BEFOREPROJ);
    }

    // Only a new sighting overwrites the memory; otherwise the monster keeps heading for the old
    // rooms.
    if (base) m_sightBaseTrout = base;
    if (next) m_sightNextTrout = next;
    // A chase that has run out of rooms comes here once more, so that Chase can set the move type
    // to IDLE. The next frame then uses the normal movement.
    if (m_sightBaseTrout || m_sightNextTrout || m_moveType == MoveType::CHASE) {
        _StartMove(kind.m_sightMoveType, kind.m_sightMoveSpeed, kind.m_sightMoveWaitTime);
    } else {
        _StartMove(kind.m_normalMoveType, kind.m_normalMoveSpeed, kind.m_normalMoveWaitTime);
    }
}

void KVO_Maze_Enemy::_StartMove(MoveType a_type, float a_speed, float a_wait) {
    m_moveType = a_type;
    switch (a_type) {
        // Leaves the state at IDLE, so the monster turns after the hero frame by frame without
        // stepping.
        case MoveType::FACETARGET: return DirectTarget();
        case MoveType::CHASE: return Chase(a_speed, a_wait);
        case MoveType::RANDOM: return StepAtRandom(a_speed, a_wait);
        case MoveType::WANDERING:
            return StepByPriority(m_baseTrout, Random::Range(0, 2) == 0 ? kAheadThenRight : kRightThenAhead, a_speed,
                                  a_wait);
        case MoveType::STRAIGHT_RIGHT: return StepByPriority(m_route, kAheadThenRight, a_speed, a_wait);
        case MoveType::STRAIGHT_LEFT: return StepByPriority(m_route, kAheadThenLeft, a_speed, a_wait);
        default: return;
    }
}

void KVO_Maze_Enemy::Chase(float a_speed, float a_wait) {
    // The room he stood in comes first, then the one he was stepping to. FinishStep clears a room
    // once reached, so the monster follows him round a corner.
    const KVO_Maze_Trout* goal = m_sightBaseTrout ? m_sightBaseTrout : m_sightNextTrout;
    if (goal) {
        Step(m_baseTrout, DirectBetween(*m_baseTrout, *goal), a_speed, a_wait);
    } else {
        m_moveType = MoveType::IDLE;
    }
}

void KVO_Maze_Enemy::StepAtRandom(float a_speed, float a_wait) {
    const auto direct = static_cast<Direct>(Random::Range(0, static_cast<int>(Direct::None)));
    const bool isOpen = IsThroughWall() || IsEnableMove(m_route, direct);
    // The neighbour is checked even for a monster that ignores walls, to keep it on the maze. A
    // bad pick does nothing, and IDLE draws again on the next frame.
    if (isOpen && GetDirectMoveTrout(m_route, direct)) Step(m_route, direct, a_speed, a_wait);
}

void KVO_Maze_Enemy::StepByPriority(KVO_Maze_Trout* a_from, const Priorities& a_priorities, float a_speed,
                                    float a_wait) {
    const Direct direct = MoveDirectPriority(a_priorities);
    // None means walled in on four sides; the monster then stays in IDLE.
    if (direct != Direct::None) Step(a_from, direct, a_speed, a_wait);
}

/// A monster that passes through walls takes its first priority as a direction, not as a turn.
KVO_Maze_Enemy::Direct KVO_Maze_Enemy::MoveDirectPriority(const Priorities& a_priorityArray) const {
    // Ahead, 0, is read as Up and right, 1, as Right, whatever the facing.
    if (IsThroughWall()) return static_cast<Direct>(a_priorityArray.front());
    // Facing Right with kAheadThenRight, the order tried is Right, Down, Up, Left.
    for (const int turn : a_priorityArray) {
        if (IsEnableMove(m_baseTrout, Turned(m_direct, turn))) return Turned(m_direct, turn);
    }
    return Direct::None;
}

void KVO_Maze_Enemy::Step(KVO_Maze_Trout* a_from, Direct a_direct, float a_speed, float a_wait) {
    // Null when no step could start, in which case FinishStep leaves m_route as it was.
    m_targetPoint = KVO_Maze_CharaBase::StartMove(a_from, a_direct, a_speed, IsThroughWall());
    m_moveWaitTime = a_wait;
    ChangeState(State::MOVE);
}

void KVO_Maze_Enemy::FinishStep() {
    if (m_targetPoint) m_route = m_targetPoint;
    m_targetPoint = nullptr;
    // Only a chase carries its memory on to the next step; other ways of moving need a fresh
    // sighting.
    if (m_moveType != MoveType::CHASE) ForgetSight();
    if (m_sightBaseTrout == m_baseTrout) m_sightBaseTrout = nullptr;
    if (m_sightNextTrout == m_baseTrout) m_sightNextTrout = nullptr;

    KVO_Maze_Trout* base = nullptr;
    KVO_Maze_Trout* next = nullptr;
    const ShootCondition condition = m_enemyParam.m_projShootCondition;
    const bool shootsAfterStep = condition == ShootCondition::MOVE || condition == ShootCondition::MOVE_SIGHT;
    // The rooms found are not kept, as BEFOREPROJ forgets sightings anyway. A shot also takes the
    // place of the wait after the step.
    if (shootsAfterStep || (condition == ShootCondition::SIGHT && IsSightHero(base, next))) {
        return ChangeState(State::BEFOREPROJ);
    }
    m_moveWaitTimeCount = 0;
    ChangeState(m_moveWaitTime != 0 ? State::WAIT : State::IDLE);
}
