/*
 * Moves a character from room to room and keeps the way it faces. The StartMove that takes a
 * direction tests the walls and the grid's edge, then hands over to the one that takes two cells
 * and records the move. OnUpdate carries it out and makes the target the new base. SetMazeBoard
 * has to come first, since the tests read the board and the room list.
 */
#include "tablegames/maze/KVO_Maze_CharaBase.h"

#include "engine/animation/FrameAnimation.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/Collider3D.h"
#include "tablegames/maze/KVO_Maze_BoardBase.h"
#include "tablegames/maze/KVO_Maze_Trout.h"

namespace {

constexpr int kDirectCount = 4;
constexpr float kQuarterTurn = 90;

}  // namespace

void KVO_Maze_CharaBase::Describe(Fields<KVO_Maze_CharaBase>& a_fields) {
    a_fields.Add("m_spriteAnimation", &KVO_Maze_CharaBase::m_spriteAnimation).Required();
    a_fields.Add("m_collider", &KVO_Maze_CharaBase::m_collider).Required();
}

KVO_Maze_CharaBase::Direct KVO_Maze_CharaBase::Turned(Direct a_direct, int a_quarterTurns) {
    // Counts clockwise: Left is 3, and one turn more gives 4 % 4 = 0, which is Up. A turn to the
    // left has to be passed as 3, because a negative sum would leave a negative remainder.
    return static_cast<Direct>((static_cast<int>(a_direct) + a_quarterTurns) % kDirectCount);
}

Vec2i KVO_Maze_CharaBase::StepOf(Direct a_direct) {
    constexpr Vec2i kSteps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, 0}};
    return kSteps[static_cast<int>(a_direct)];
}

Vec3 KVO_Maze_CharaBase::HeadingOf(Direct a_direct) {
    const Vec2i step = StepOf(a_direct);
    // Rows count downwards while y in the scene points up.
    return {step.x, -step.y, 0};
}

KVO_Maze_CharaBase::Direct KVO_Maze_CharaBase::DirectBetween(const KVO_Maze_Trout& a_from, const KVO_Maze_Trout& a_to) {
    const Vec2i way = a_to.Room() - a_from.Room();
    // The vertical part wins when both differ, so a way of (2, -1) counts as Up.
    if (way.y != 0) return way.y < 0 ? Direct::Up : Direct::Down;
    if (way.x != 0) return way.x < 0 ? Direct::Left : Direct::Right;
    return Direct::None;
}

float KVO_Maze_CharaBase::GetDirectAngle(Direct a_direct) {
    return kQuarterTurn * static_cast<float>(static_cast<int>(a_direct) % kDirectCount);
}

void KVO_Maze_CharaBase::OnCreate() {
    SetReady(false);
    // Collected once, hidden parts included, for SetLayer to use. Parts added later are not
    // reached.
    for (Component* part : GetNode()->GetAllBelow<Component>(Search::IncludeInactive))
        m_gameObjectArray.emplace_back(part);
}

void KVO_Maze_CharaBase::Init() {
    m_isMove = false;
    SetLife(0);
    m_baseTrout = m_nextTrout = nullptr;
    m_moveSpeed = m_moveRate = 0;
    m_direct = Direct::None;
}

void KVO_Maze_CharaBase::SetReady(bool a_enabled) {
    m_isReady = a_enabled;
    SetEnableCollision(a_enabled);
}

void KVO_Maze_CharaBase::SetEnableCollision(bool a_enabled) {
    m_collider->SetEnabled(a_enabled);
}

void KVO_Maze_CharaBase::SetLayer(int a_layer) {
    for (const Ref<Component>& part : m_gameObjectArray) part->GetNode()->SetLayer(a_layer);
}

void KVO_Maze_CharaBase::SetMazeBoard(std::vector<Ref<KVO_Maze_Trout>> a_cells, const KVO_Maze_BoardBase* a_board) {
    m_troutList = std::move(a_cells);
    // Only the address is kept, so the board must outlive the character.
    m_board = a_board;
}

void KVO_Maze_CharaBase::SetSpriteNamePrefix(const std::string& a_prefix) {
    m_spriteAnimation->SetPrefix(a_prefix);
}

void KVO_Maze_CharaBase::SetPositionTrout(KVO_Maze_Trout* a_cell) {
    m_baseTrout = a_cell;
    m_nextTrout = nullptr;
    GetNode()->SetWorldPosition(a_cell->GetNode()->WorldPosition());
    SetRoute(a_cell);
}

KVO_Maze_Trout* KVO_Maze_CharaBase::BaseTrout() const {
    return m_baseTrout;
}

KVO_Maze_Trout* KVO_Maze_CharaBase::NextTrout() const {
    return m_nextTrout;
}

/// The figures are drawn looking right.
void KVO_Maze_CharaBase::SetDirect(Direct a_direct) {
    m_direct = a_direct;
    const int sideways = StepOf(a_direct).x;
    // A step up or down keeps the last flip.
    if (sideways != 0) m_spriteAnimation->GetNode()->Get<Sprite>()->SetFlipX(sideways < 0);
}

bool KVO_Maze_CharaBase::IsEnableMove(const KVO_Maze_Trout* a_cell, Direct a_direct) const {
    // None must be refused first: its zero step leads to the room's own square, which is dug and
    // would read as open.
    return a_direct != Direct::None && m_board->IsOpen(a_cell->Room(), StepOf(a_direct));
}

KVO_Maze_Trout* KVO_Maze_CharaBase::GetDirectMoveTrout(const KVO_Maze_Trout* a_cell, Direct a_direct) const {
    const Vec2i room = a_cell->Room() + StepOf(a_direct);
    const Vec2i size = m_board->Rooms();
    if (a_direct == Direct::None || room.x < 0 || room.y < 0 || room.x >= size.x || room.y >= size.y) return nullptr;
    return m_troutList[room.y * size.x + room.x];
}

KVO_Maze_Trout* KVO_Maze_CharaBase::StartMove(KVO_Maze_Trout* a_cell, Direct a_direct, float a_speed,
                                              bool a_isThrough) {
    // Going through skips the wall test, but the grid's edge still gives null. In both cases a
    // null result leaves the move state untouched.
    if (!a_isThrough && !IsEnableMove(a_cell, a_direct)) return nullptr;
    KVO_Maze_Trout* next = GetDirectMoveTrout(a_cell, a_direct);
    if (next) StartMove(a_cell, next, a_speed);
    return next;
}

void KVO_Maze_CharaBase::StartMove(KVO_Maze_Trout* a_from, KVO_Maze_Trout* a_to, float a_speed) {
    m_baseTrout = a_from;
    m_nextTrout = a_to;
    m_moveSpeed = a_speed;
    m_moveRate = 0;
    m_isMove = true;
    // Equal cells make a pause as long as a move, with the facing kept.
    if (a_from != a_to) SetDirect(DirectBetween(*a_from, *a_to));
}

bool KVO_Maze_CharaBase::RestartMove() {
    // m_nextTrout stays set until arrival, so a halted move goes on from the m_moveRate it had
    // reached.
    m_isMove = static_cast<bool>(m_nextTrout);
    return m_isMove;
}

void KVO_Maze_CharaBase::OnUpdate() {
    if (!m_isMove) return;
    // The rate is the share of the way covered: at speed 2, a frame of 0.1 seconds adds 0.2. The
    // cap makes the last frame land exactly on the target.
    m_moveRate = std::min(m_moveRate + Clock::Delta() * m_moveSpeed, 1.0f);
    const Vec3 from = m_baseTrout->GetNode()->LocalPosition();
    // Local positions are mixed here, so the character and the rooms must have the same parent
    // node.
    GetNode()->SetLocalPosition(Lerp(from, m_nextTrout->GetNode()->LocalPosition(), m_moveRate));
    if (m_moveRate < 1) return;

    m_isMove = false;
    m_baseTrout = m_nextTrout;
    m_nextTrout = nullptr;
}
