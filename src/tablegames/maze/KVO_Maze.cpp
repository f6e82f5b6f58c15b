/*
 * Builds the maze scene before play begins. OnCheck tests the stage table, and OnStart picks the
 * stage's row, digs the board and makes the hero. OnPostSetup needs that row and board to make the
 * rooms, spread items and characters over them and start CoMain. During the build, rooms are
 * handed out from a shrinking list, so no two things placed then share a room.
 */
#include "tablegames/maze/KVO_Maze.h"

#include <algorithm>
#include <numeric>

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "tablegames/maze/KVO_Maze_Enemy.h"
#include "tablegames/maze/KVO_Maze_Hero.h"
#include "tablegames/maze/KVO_Maze_Life.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIKey.h"

void KVO_Maze::TutorialCommand::Describe(Fields<TutorialCommand>& a_fields) {
    a_fields.Add("m_command", &TutorialCommand::m_command);
    a_fields.Add("m_commandParam", &TutorialCommand::m_commandParam);
    a_fields.Add("m_scenarioGroupId", &TutorialCommand::m_scenarioGroupId);
    a_fields.Add("m_activeObjectList", &TutorialCommand::m_activeObjectList);
}

void KVO_Maze::TutorialList::Describe(Fields<TutorialList>& a_fields) {
    a_fields.Add("m_commandList", &TutorialList::m_commandList);
}

void KVO_Maze::PowerShieldData::Describe(Fields<PowerShieldData>& a_fields) {
    a_fields.Add("m_shieldObject", &PowerShieldData::m_shieldObject).Required();
}

void KVO_Maze::Describe(Fields<KVO_Maze>& a_fields) {
    a_fields.Inherit<TableGame>();
    a_fields.Add("m_troutPrefab", &KVO_Maze::m_troutPrefab).Required();
    a_fields.Add("m_heroPrefab", &KVO_Maze::m_heroPrefab).Required();
    a_fields.Add("m_enemyPrefab", &KVO_Maze::m_enemyPrefab).Required();
    a_fields.Add("m_field", &KVO_Maze::m_field).Required();
    a_fields.Add("m_paramData", &KVO_Maze::m_paramData).Required();
    a_fields.Add("m_enemyParamData", &KVO_Maze::m_enemyParamData).Required();
    a_fields.Add("m_shieldObjectRoot", &KVO_Maze::m_shieldObjectRoot).Required();
    a_fields.Add("m_playerLife", &KVO_Maze::m_playerLife).Required();
    a_fields.Add("m_enemyLife", &KVO_Maze::m_enemyLife).Required();
    a_fields.Add("m_uiKeyUp", &KVO_Maze::m_uiKeyUp).Required();
    a_fields.Add("m_uiKeyDown", &KVO_Maze::m_uiKeyDown).Required();
    a_fields.Add("m_uiKeyLeft", &KVO_Maze::m_uiKeyLeft).Required();
    a_fields.Add("m_uiKeyRight", &KVO_Maze::m_uiKeyRight).Required();
    a_fields.Add("m_mapChipCenterOffset", &KVO_Maze::m_mapChipCenterOffset);
    a_fields.Add("m_mapChipSize", &KVO_Maze::m_mapChipSize);
    a_fields.Add("m_shieldObjectList", &KVO_Maze::m_shieldObjectList);
    a_fields.Add("m_toturialList", &KVO_Maze::m_toturialList);
    a_fields.Add("m_scenario_GameStart", &KVO_Maze::m_scenario_GameStart);
    a_fields.Add("m_scenario_Pickup_Key", &KVO_Maze::m_scenario_Pickup_Key);
    a_fields.Add("m_scenario_Pickup_CloseDoor", &KVO_Maze::m_scenario_Pickup_CloseDoor);
    a_fields.Add("m_scenario_Open_Door", &KVO_Maze::m_scenario_Open_Door);
    a_fields.Add("m_scenario_Battle_Start", &KVO_Maze::m_scenario_Battle_Start);
    a_fields.Add("m_scenario_Battle_End", &KVO_Maze::m_scenario_Battle_End);
    a_fields.Add("m_scenario_Dead", &KVO_Maze::m_scenario_Dead);
    a_fields.Add("m_scenario_Pickup_Potion", &KVO_Maze::m_scenario_Pickup_Potion);
}

void KVO_Maze::OnCheck() {
    // A stage row refers to monsters and tutorials by index, so Fault is given both list sizes to
    // test it against.
    const int monsterKinds = static_cast<int>(m_enemyParamData->list.size());
    for (const KVO_List_MazeParam& stage : m_paramData->list) {
        const std::string fault = stage.Fault(monsterKinds, static_cast<int>(m_toturialList.size()));
        if (!fault.empty()) throw DataError(Origin(), fmt::format("the maze's stage {} {}", stage.m_stageNum, fault));
    }
}

KVO_Maze_Hero* KVO_Maze::Hero() const {
    return m_hero;
}

void KVO_Maze::OnStart() {
    const auto stage = std::ranges::find(m_paramData->list, StageNumber(), &KVO_List_MazeParam::m_stageNum);
    if (stage == m_paramData->list.end())
        throw DataError(Origin(), fmt::format("the maze has no stage {}", StageNumber()));
    m_param = *stage;
    // A negative id means a stage without a tutorial. The pointer leads into m_toturialList, so
    // that list must not change size from here on.
    if (m_param.m_tutorialId >= 0) m_tutorialData = &m_toturialList.at(m_param.m_tutorialId);

    // Rooms alternate with wall squares and a wall closes both ends, so 5 rooms across need 2 * 5
    // + 1 = 11 squares. RemoveWall must follow, since it picks from the walls that digging left
    // standing.
    m_board.Create(2 * m_param.m_width + 1, 2 * m_param.m_height + 1, m_param.m_initRand);
    m_board.RemoveWall(m_param.m_removeWallCount);
    CreateHero();
    ConnectKeys();
    m_playerLife->InitLife(*m_hero);
    m_enemyLife->GetNode()->SetActive(false);
}

void KVO_Maze::CreateHero() {
    m_hero = Instantiate<KVO_Maze_Hero>(m_heroPrefab, m_field->GetNode());
    m_hero->SetLife(m_param.m_life);
    m_hero->SetDelegate([this](KVO_Maze_Trout& a_cell) { OnHeroMoveEnd(a_cell); },
                        [this](KVO_Maze_Enemy& a_monster) { OnHeroBattleStart(a_monster); },
                        [this] { OnHeroBattleEnd(); }, [this] { OnHeroDying(); });
}

void KVO_Maze::ConnectKeys() {
    // The callbacks just store a flag for each key. MoveHero reads the flags in each unpaused
    // frame, so the hero is asked to walk for as long as a key is hovered over.
    m_uiKeyUp->SetHoverCallback([this](bool a_isOver) { OnKeyUp(a_isOver); });
    m_uiKeyDown->SetHoverCallback([this](bool a_isOver) { OnKeyDown(a_isOver); });
    m_uiKeyLeft->SetHoverCallback([this](bool a_isOver) { OnKeyLeft(a_isOver); });
    m_uiKeyRight->SetHoverCallback([this](bool a_isOver) { OnKeyRight(a_isOver); });
}

Task KVO_Maze::OnPostSetup() {
    co_await TableGame::OnPostSetup();
    const int roomCount = m_param.m_width * m_param.m_height;
    // The rooms are made row by row, and movement depends on it: GetDirectMoveTrout looks up y *
    // width + x in the copy of this list that each character holds.
    for (int index = 0; index < roomCount; ++index) {
        m_troutList.emplace_back(Instantiate<KVO_Maze_Trout>(m_troutPrefab, m_field->GetNode()));
    }
    co_await NextFrame();

    for (int index = 0; index < roomCount; ++index) SetupCell(index);
    // This is a copy, so taking rooms from it leaves m_troutList whole for movement and later
    // spawns.
    Cells freeCells = m_troutList;
    PlaceItemsAndHero(freeCells);
    CreateEnemyPool();
    // The monsters' start hooks must have run before they are given their rows.
    co_await NextFrame();

    for (const Ref<KVO_Maze_Enemy>& monster : m_enemyList) {
        monster->SetLayer(Layers::Find("Enemy"));
        monster->GetNode()->SetActive(false);
    }
    m_enemySpawnTotalRate = std::reduce(m_param.m_enemyRate.begin(), m_param.m_enemyRate.end());
    for (int count = 0; count < m_param.m_enemyInitCount; ++count) {
        // SpawnEnemy returns null once the pool is used up, so an initial count above
        // m_enemyMaxCount only fills the pool. CoMain makes these monsters ready later.
        if (KVO_Maze_Enemy* monster = SpawnEnemy(false)) SetupCharaPosition(*monster, freeCells);
    }
    m_field->SetBool(ui::kIsOpen, true);
    StartTask(CoMain());
}

void KVO_Maze::SetupCell(int a_index) {
    const Vec2i room(a_index % m_param.m_width, a_index / m_param.m_width);
    const Vec2 fromMiddle = Vec2(room) - Vec2(m_board.Rooms()) / 2.0f;
    // Row 0 is on top while local y grows upwards, hence the minus. In a maze of 4 by 3 rooms,
    // index 5 is room (1, 1), which lies (-1, -0.5) from the middle. Flipped, moved by half a chip
    // and scaled by 60 it becomes (-30, 60), and the default offset of (344, 400) takes it to
    // (-374, -340).
    const Vec2 place = (Vec2(fromMiddle.x, -fromMiddle.y) + 0.5f) * m_mapChipSize - m_mapChipCenterOffset;

    KVO_Maze_Trout* cell = m_troutList[a_index];
    cell->SetDragOverCallback([this](int a_id) { OnMapChipDragOver(a_id); }, a_index);
    cell->GetNode()->SetLocalPosition(Vec3(place, 0));
    cell->SetBoard(&m_board);
    cell->SetMapChip(room.x, room.y, KVO_Maze_Trout::MAPCHIP_TYPE::FLOOR);
    cell->SetWallDirect(WallsShownBy(room));
    cell->SetItem(ITEM_TYPE::NONE);
}

/// An inner room leaves its upper and left walls to its neighbours.
int KVO_Maze::WallsShownBy(Vec2i a_room) const {
    using enum KVO_Maze_Trout::WALL_DIRECT;
    // Neighbours share a wall, and one of them is enough to show it. Room (2, 1) leaves its left
    // wall to room (1, 1), which shows it as its right one. Rooms in the top row or the left
    // column show each of their closed sides.
    const bool isInner = a_room.x > 0 && a_room.y > 0;
    int flags = 0;
    for (const KVO_Maze_Trout::WALL_DIRECT side : KVO_Maze_Trout::kSides) {
        if (isInner && (side == UP || side == LEFT)) continue;
        if (!m_board.IsOpen(a_room, KVO_Maze_Trout::StepOf(side))) flags |= static_cast<int>(side);
    }
    return flags;
}

/// Each placement draws from the maze's generator, so their order is part of what a seed gives.
void KVO_Maze::PlaceItemsAndHero(Cells& a_free) {
    SetupItem(ITEM_TYPE::DOOR_CLOSE, 1, a_free);
    SetupItem(ITEM_TYPE::DOOR_DUMMY, m_param.m_doorDummyNum, a_free);
    SetupItem(ITEM_TYPE::ARROW_SWITCH, m_param.m_arrowSwitchNum, a_free);
    // These cells are kept because UpdateNeedles switches them during play.
    m_needleTrapList = SetupItem(ITEM_TYPE::NEEDLE_DISABLE, m_param.m_needleTrapNum, a_free);
    // Drawing from the same list keeps the hero off doors, switches and needles at the start, and
    // keeps the later pickups out of his room.
    SetupCharaPosition(*m_hero, a_free);
    m_hero->SetMazeBoard(m_troutList, &m_board);
    SetupItem(ITEM_TYPE::KEY, m_param.m_keyNum, a_free);
    SetupItem(ITEM_TYPE::POWERSWORD, m_param.m_powerSwordNum, a_free);
    SetupItem(ITEM_TYPE::POTION, m_param.m_potionNum, a_free);
    SetupItem(ITEM_TYPE::POWERSHIELD, m_param.m_powerShieldNum, a_free);
}

void KVO_Maze::CreateEnemyPool() {
    // The pool is made once and reused: SpawnEnemy wakes an inactive monster instead of creating
    // one. m_troutList must be complete by now, because each monster is handed its own list of the
    // rooms.
    for (int count = 0; count < m_param.m_enemyMaxCount; ++count) {
        auto* monster = Instantiate<KVO_Maze_Enemy>(m_enemyPrefab, m_field->GetNode());
        monster->SetDelegate([this] { OnEnemyDead(); });
        monster->SetTarget(m_hero);
        monster->SetMazeBoard(m_troutList, &m_board);
        m_enemyList.emplace_back(monster);
    }
}

/// Any but the last.
KVO_Maze_Trout* KVO_Maze::TakeCell(Cells& a_cells) {
    // The upper bound itself is not drawn, so 12 free rooms give an index from 0 to 10. Erasing
    // keeps the order, so the bottom right room stays last and gets nothing while the maze is
    // built.
    const int index = m_board.Rand().GetRandRange(0, static_cast<int>(a_cells.size()) - 1);
    KVO_Maze_Trout* cell = a_cells.at(index);
    a_cells.erase(a_cells.begin() + index);
    return cell;
}

KVO_Maze::Cells KVO_Maze::SetupItem(ITEM_TYPE a_type, int a_count, Cells& a_cells) {
    Cells used;
    for (int count = 0; count < a_count; ++count) used.emplace_back(TakeCell(a_cells))->SetItem(a_type);
    return used;
}

void KVO_Maze::SetupCharaPosition(KVO_Maze_CharaBase& a_chara, Cells& a_cells) {
    a_chara.SetPositionTrout(TakeCell(a_cells));
}

void KVO_Maze::SetCharaPosition(KVO_Maze_CharaBase& a_chara, const Cells& a_cells) {
    // Unlike SetupCharaPosition, this leaves the list as it is, so a monster may land in a room
    // that is already in use. It draws from Random and not from the board's generator, so the
    // maze's seed does not settle the place.
    a_chara.SetPositionTrout(a_cells[Random::Range(0, static_cast<int>(a_cells.size()) - 1)]);
}
