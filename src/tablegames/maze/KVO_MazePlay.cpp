/*
 * Runs the game once the maze is built. CoMain shows the goal, makes the characters ready, waits
 * for the game to end and finishes with m_isSuccess. Meanwhile OnUpdate polls the keys and drives
 * the shields, the spawning and the needles, and the hero's callbacks deal with the rooms he
 * reaches and the battles he fights. CoTutorial runs beside them and waits for the same events,
 * and Remark stays silent until it is through.
 */
#include "tablegames/maze/KVO_Maze.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "framework/effects/KVO_CameraFilter.h"
#include "framework/root/KVO_System.h"
#include "tablegames/maze/KVO_Maze_Enemy.h"
#include "tablegames/maze/KVO_Maze_EnemyProjectile.h"
#include "tablegames/maze/KVO_Maze_Hero.h"
#include "tablegames/maze/KVO_Maze_Life.h"
#include "ui/Shortcuts.h"
#include "ui/shared/KVO_UICommon.h"

namespace {

constexpr float kMillisecondsInSecond = 1000;

bool IsInMaze(const Ref<KVO_Maze_Enemy>& a_monster) {
    return a_monster->GetNode()->IsActive();
}

}  // namespace

Task KVO_Maze::CoMain() {
    co_await CoShowGoal("カギを全部集めて扉を目指せ！");
    SetCharactersReady(true);
    RefleshNextEnemySpawnCount();
    m_isReady = true;
    if (IsTutorial()) {
        m_tutorial = StartTask(CoTutorial());
    } else {
        Say(m_scenario_GameStart);
    }

    co_await WaitUntil([&] { return IsGameOver(); });
    // No monster may fell a hero who has already won.
    SetCharactersReady(false);
    m_tutorial.Stop();
    // Stopping the tutorial cuts its step short before the step can hide its own objects, so they
    // are hidden here.
    if (m_currentTutorialCommand) ui::SetAllActive(m_currentTutorialCommand->m_activeObjectList, false);
    co_await CoFinish(m_isSuccess);
}

void KVO_Maze::SetCharactersReady(bool a_isReady) {
    m_hero->SetReady(a_isReady);
    for (const Ref<KVO_Maze_Enemy>& monster : m_enemyList) {
        if (IsInMaze(monster)) monster->SetReady(a_isReady);
    }
}

void KVO_Maze::OnUpdate() {
    if (!IsPlaying()) return;
    SetPaused(KVO_System::UICommon()->FilterCamera()->IsActive());
    if (m_isPaused) return;

    MoveHero();
    ShowShields();
    // Reaching the open door ends the game and makes IsPlaying false, so a death in a later frame
    // cannot turn the win into a loss.
    if (m_hero->IsDead()) {
        m_isSuccess = false;
        Gameover();
    }
    UpdateSpawning();
    UpdateNeedles();
}

/// Everything waits while the menu or the rules cover the maze.
void KVO_Maze::SetPaused(bool a_isPaused) {
    // Limits the walk through everything below the field to the frames in which the pause begins
    // or ends.
    if (a_isPaused == m_isPaused) return;
    m_isPaused = a_isPaused;
    const Node* field = m_field->GetNode();
    for (Component* chara : field->GetAllBelow<KVO_Maze_CharaBase>()) chara->SetEnabled(!a_isPaused);
    for (Component* shot : field->GetAllBelow<KVO_Maze_EnemyProjectile>()) shot->SetEnabled(!a_isPaused);
}

void KVO_Maze::MoveHero() {
    using enum KVO_Maze_CharaBase::Direct;
    if (m_isPressKeyUp) m_hero->StartMove(Up);
    if (m_isPressKeyDown) m_hero->StartMove(Down);
    if (m_isPressKeyLeft) m_hero->StartMove(Left);
    if (m_isPressKeyRight) m_hero->StartMove(Right);
}

void KVO_Maze::ShowShields() {
    m_shieldObjectRoot->SetActive(m_isGetPowerShield);
    for (int index = 0; index < std::ssize(m_shieldObjectList); ++index) {
        // With 2 shields left, objects 0 and 1 are shown. The root stays visible after the first
        // pickup, even when the count is down to 0.
        m_shieldObjectList[index].m_shieldObject->SetActive(index < m_hero->Shield());
    }
}

void KVO_Maze::UpdateSpawning() {
    if (!m_isNextEnemySpawnCount) return;
    m_nextEnemySpawnTimeCount += Clock::Delta();
    if (m_nextEnemySpawnTimeCount < m_param.m_enemySpawnTime) return;
    KVO_Maze_Enemy* monster = SpawnEnemy(true);
    if (!monster) return;
    monster->SetReady(true);
    SetCharaPosition(*monster, m_troutList);
}

KVO_Maze_Enemy* KVO_Maze::SpawnEnemy(bool a_isEnableSpawnEffect) {
    const auto spare = std::ranges::find_if_not(m_enemyList, IsInMaze);
    if (spare == m_enemyList.end()) return nullptr;

    // A weighted draw. Rates of 3 and 1 add up to 4: lots 0 to 2 stay at entry 0, while lot 3 has
    // 3 taken off and stops at entry 1 with 0. An entry with a rate of 0 is passed over. The same
    // entry then indexes m_enemyType, so the two lists must run in parallel.
    std::size_t entry = 0;
    int lot = m_board.Rand().GetRandRange(0, m_enemySpawnTotalRate);
    while (lot >= m_param.m_enemyRate.at(entry)) lot -= m_param.m_enemyRate[entry++];

    KVO_Maze_Enemy* monster = *spare;
    monster->SetEnemyParam(m_enemyParamData->list.at(m_param.m_enemyType.at(entry)));
    monster->GetNode()->SetActive(true);
    if (a_isEnableSpawnEffect) {
        monster->StartStateSpawn();
    } else {
        monster->StartStateIdle();
    }
    RefleshNextEnemySpawnCount();
    return monster;
}

void KVO_Maze::RefleshNextEnemySpawnCount() {
    // Each spawn and each monster's death comes through here, so the wait is measured from the
    // latest of them. A full maze stops the count until OnEnemyDead asks again.
    m_isNextEnemySpawnCount = std::ranges::count_if(m_enemyList, IsInMaze) != m_param.m_enemyMaxCount;
    m_nextEnemySpawnTimeCount = 0;
}

void KVO_Maze::UpdateNeedles() {
    // Raised needles stay for m_needleEnableTime and lowered ones for m_needleDisableTime. Play
    // begins with them lowered, as PlaceItemsAndHero laid them.
    if (m_needleTrapTime >= (m_isNeedleTrap ? m_param.m_needleEnableTime : m_param.m_needleDisableTime)) {
        ChangeNeedleTrap(!m_isNeedleTrap);
        m_needleTrapTime = 0;
    }
    m_needleTrapTime += Clock::Delta();
}

void KVO_Maze::ChangeNeedleTrap(bool a_enabled) {
    for (const Ref<KVO_Maze_Trout>& cell : m_needleTrapList) {
        // This catches a hero who is in the room as the needles come up. Lowering them does
        // nothing to him.
        if (a_enabled && cell == m_hero->GetLastRoute()) m_hero->Prick();
        cell->SetItem(a_enabled ? ITEM_TYPE::NEEDLE_ENABLE : ITEM_TYPE::NEEDLE_DISABLE);
    }
    m_isNeedleTrap = a_enabled;
}

void KVO_Maze::OnHeroMoveEnd(KVO_Maze_Trout& a_cell) {
    CountForTutorial(TUTORIAL_COMMAND::HERO_MOVE);
    const ITEM_TYPE item = a_cell.PickupItem();
    // PickupItem returns what it found, so a difference from what the cell holds now means that
    // the item was taken or changed. An open door gets the effect either way.
    if (item != a_cell.GetItem() || item == ITEM_TYPE::DOOR_OPEN) PlayEffectOver("FX_mazePickup", *a_cell.GetNode());
    switch (item) {
        case ITEM_TYPE::KEY: return PickupKey();
        case ITEM_TYPE::DOOR_CLOSE: return Remark(m_scenario_Pickup_CloseDoor);
        case ITEM_TYPE::DOOR_OPEN: m_isSuccess = true; return Gameover();
        case ITEM_TYPE::POWERSWORD: return m_hero->EquipPowerSowrd();
        case ITEM_TYPE::POTION: return PickupPotion();
        case ITEM_TYPE::POWERSHIELD:
            m_isGetPowerShield = true;
            return m_hero->EquipPowerShield(static_cast<int>(m_shieldObjectList.size()));
        case ITEM_TYPE::ARROW_SWITCH: return a_cell.Shoot(*m_hero);
        default: return;
    }
}

void KVO_Maze::PickupKey() {
    // With 3 keys in the maze, the first two pickups bring only the remark, and the third goes on
    // to open the door. Dummy doors are left as they are.
    if (++m_keyCount != m_param.m_keyNum) return Remark(m_scenario_Pickup_Key);
    Remark(m_scenario_Open_Door);
    ui::PlayCue("SE_MZ_BATTLE_BREAK");
    for (const Ref<KVO_Maze_Trout>& cell : m_troutList) {
        if (cell->GetItem() != ITEM_TYPE::DOOR_CLOSE) continue;
        cell->SetItem(ITEM_TYPE::DOOR_OPEN);
        PlayEffectOver("FX_mazePickup", *cell->GetNode());
    }
}

void KVO_Maze::PickupPotion() {
    Remark(m_scenario_Pickup_Potion);
    CountForTutorial(TUTORIAL_COMMAND::PICKUP_POTION);
    m_hero->Cure(m_hero->LifeMax());
}

void KVO_Maze::OnHeroBattleStart(KVO_Maze_Enemy& a_monster) {
    m_enemyLife->GetNode()->SetActive(true);
    m_enemyLife->InitLife(a_monster);
    Remark(m_scenario_Battle_Start);
    CountForTutorial(TUTORIAL_COMMAND::BATTLE_START);
}

void KVO_Maze::OnHeroBattleEnd() {
    m_enemyLife->DisableUpdate();
    CountForTutorial(TUTORIAL_COMMAND::BATTLE_END);
    // The line from OnHeroDying must not be replaced by the one for a finished battle.
    if (!m_hero->IsDying()) Remark(m_scenario_Battle_End);
}

Task KVO_Maze::CoTutorial() {
    for (const TutorialCommand& step : m_tutorialData->m_commandList) {
        // Her line for a fallen hero stays up.
        if (m_hero->IsDying()) co_return;
        m_currentTutorialCommand = &step;
        m_currentTutorialParam = 0;
        ui::SetAllActive(step.m_activeObjectList, true);
        Say(step.m_scenarioGroupId);
        if (step.m_command == TUTORIAL_COMMAND::TIME_WAIT) {
            // The parameter is in milliseconds here, so 1500 waits 1.5 seconds.
            co_await Seconds(static_cast<float>(step.m_commandParam) / kMillisecondsInSecond);
        } else {
            // Events from before this step do not count, because the counter was reset above. A
            // parameter of 0 is met from the start.
            co_await WaitUntil([&] { return m_currentTutorialParam >= step.m_commandParam; });
        }
        ui::SetAllActive(step.m_activeObjectList, false);
    }
    // Gives the word back to Remark. A tutorial that stops for a dying hero does not get this far,
    // so the remarks stay silent.
    m_tutorialData = nullptr;
    m_currentTutorialCommand = nullptr;
}

void KVO_Maze::CountForTutorial(TUTORIAL_COMMAND a_event) {
    if (m_currentTutorialCommand && m_currentTutorialCommand->m_command == a_event) ++m_currentTutorialParam;
}

void KVO_Maze::Remark(int a_scenarioGroup) const {
    if (!IsTutorial()) Say(a_scenarioGroup);
}
