/*
 * Runs the waves from a pool of characters made once and moved between an idle and an active list.
 * Play starts a level; from then on one timer in OnUpdate paces the opening wait, the spawns
 * within a burst and the wait between bursts. Defeats come in through DeactivateChara, which
 * refills the idle list, counts the kill and moves to the next level when the stock is used up.
 * Setup must have run first, since it fills the pool and picks the level rows.
 */
#include "battle/waves/HQV_EnemyManager.h"

#include <numeric>

#include "battle/character/Chara.h"
#include "battle/character/CharaManager.h"
#include "battle/effects/CameraPostEffect.h"
#include "battle/objects/HQV_Item.h"
#include "battle/system/OmbristSystem.h"
#include "battle/system/Pauser.h"
#include "battle/tables/HQV_List_LevelParam.h"
#include "framework/root/KVO_System.h"
#include "ui/Shortcuts.h"

using LQM::OmbristSystem;

namespace {

constexpr int kFirstEnemyId = 1;
constexpr int kLastEnemyId = 10;
constexpr float kSpawnHalfWidth = 7;
constexpr float kSpawnHeight = 30;
constexpr float kSpawnFarZ = 4.7f;
constexpr float kSpawnNearZ = -9.4f;
constexpr float kLowestVoice = 0.8f;
constexpr float kHighestVoice = 1.2f;
constexpr float kFilterFadeSpeed = 0.5f;

}  // namespace

void HQV_EnemyManager::Describe(Fields<HQV_EnemyManager>& a_fields) {
    a_fields.Add("m_dropItemList", &HQV_EnemyManager::m_dropItemList);
}

void HQV_EnemyManager::OnStart() {
    GetNode()->Add<LQM::Pauser>();
}

void HQV_EnemyManager::Setup() {
    StartTask(CoSetup());
}

Task HQV_EnemyManager::CoSetup() {
    for (int id = kFirstEnemyId; id <= kLastEnemyId; ++id) {
        m_enemyList.emplace_back(OmbristSystem::CharaManager()->CreateChara(id, 0, "DEFAULT", false));
    }
    m_idleList = m_enemyList;
    // Their start hooks must run before they are hidden.
    co_await NextFrame();
    for (Chara* enemy : m_enemyList) enemy->SetDisplay(false);
    for (LQM::Object::HQV_Item* item : m_dropItemList) item->GetNode()->SetActive(false);
    // Applies the mode last given to SetupGameMode, so a choice made before the pool was ready is
    // kept.
    SetupGameMode(*s_gameMode);
}

void HQV_EnemyManager::SetupGameMode(int a_gameMode) {
    m_levelParamList.clear();
    // Pointers to the rows are kept, not copies, so the table must stay in place while a mode is
    // in use. The level index is not reset here.
    for (const HQV_List_LevelParam& row : OmbristSystem::Instance()->GetLevelParamList()) {
        if (row.gameMode == a_gameMode) m_levelParamList.push_back(&row);
    }
    m_currentLevelParam = GetLevelParam(m_levelIndex);
    s_gameMode = a_gameMode;
}

const HQV_List_LevelParam* HQV_EnemyManager::GetLevelParam(int a_levelIndex) const {
    return a_levelIndex >= 0 && a_levelIndex < GetLevelCount() ? m_levelParamList[a_levelIndex] : nullptr;
}

int HQV_EnemyManager::KillsNeeded() const {
    return m_currentLevelParam ? m_currentLevelParam->enemyStockCount : 0;
}

void HQV_EnemyManager::Play() {
    if (!m_currentLevelParam) return;
    m_isPlay = true;
    AnnounceLevel();
    BeginLevel();
}

// The ending row comes through here too, so its rain, filter and reaction take effect although the
// row is not played.
void HQV_EnemyManager::AnnounceLevel() const {
    OmbristSystem::SetWeatherRain(OmbristSystem::kRainCloudSpeed, m_currentLevelParam->rainForce);
    KVO_System::CameraMonoEffect()->Fade(m_currentLevelParam->cameraEffectForce, kFilterFadeSpeed);
    OmbristSystem::CharaManager()->PlayerChara()->PlayReaction(m_currentLevelParam->startingReactionSerif);
}

void HQV_EnemyManager::BeginLevel() {
    const std::vector<float>& weights = m_currentLevelParam->enemySpawnWeight;
    m_phase = Phase::BeginWait;
    m_spawnInLevelCount = 0;
    m_killInLevelCount = 0;
    m_timer = m_currentLevelParam->beginInterval;
    m_totalWeight = std::accumulate(weights.begin(), weights.end(), 0.0f);
}

void HQV_EnemyManager::OnUpdate() {
    if (!m_isPlay) return;
    m_timer -= Clock::Delta();
    if (m_timer > 0) return;
    // A new burst falls through to TrySpawn in the same update, so its first enemy does not wait.
    // When a spawn is refused during a burst, the timer stays run down and the next update tries
    // again.
    if (m_phase == Phase::BeginWait || m_phase == Phase::SpawnWait) StartBurst();
    if (TrySpawn() && m_phase == Phase::ContinuousSpawn && m_continuousSpawnCount <= 0) StartSpawnWait();
}

void HQV_EnemyManager::StartBurst() {
    const HQV_List_LevelParam& level = *m_currentLevelParam;
    m_phase = Phase::ContinuousSpawn;
    m_timer = level.spawnContinueInterval;
    m_continuousSpawnCount = 1;
    // Picks a burst size by weight. With weights 1 and 3 the draw lies between 0 and 4: a draw of
    // 2.5 passes the first sum of 1 and stops at the second, 4, so the second count is used. If no
    // sum reaches the draw, the burst stays at one enemy.
    const float draw = Random::Range(0.0f, m_totalWeight);
    float sum = 0;
    for (std::size_t index = 0; index < level.enemySpawnWeight.size(); ++index) {
        sum += level.enemySpawnWeight[index];
        if (sum >= draw) {
            // The counts run parallel to the weights, and a row with too few of them throws here.
            m_continuousSpawnCount = level.enemySpawnCount.at(index);
            return;
        }
    }
}

bool HQV_EnemyManager::TrySpawn() {
    const HQV_List_LevelParam& level = *m_currentLevelParam;
    // Three limits hold a spawn back: an empty pool, too many enemies at once, and a level whose
    // whole stock has already been dropped.
    if (m_idleList.empty() || std::ssize(m_activeList) >= level.enemyMax ||
        m_spawnInLevelCount >= level.enemyStockCount) {
        return false;
    }
    const auto picked = m_idleList.begin() + Random::Range(0, static_cast<int>(m_idleList.size()));
    Chara* enemy = *picked;
    if (!enemy) return false;

    enemy->SetDisplay(true);
    enemy->InitParam();
    enemy->GetNode()->SetLayer(Layers::Find("Enemy"));
    const float x = Random::Range(-kSpawnHalfWidth, kSpawnHalfWidth);
    const float z = Random::Range(kSpawnFarZ, kSpawnNearZ);
    enemy->GetNode()->SetWorldPosition({x, kSpawnHeight, z});
    enemy->State()->ChangeState("Fall");
    ui::PlayCue("VO_SORUNA_SPAWN", Random::Range(kLowestVoice, kHighestVoice));

    // The iterator stays valid up to this point because nothing has changed the idle list since
    // the pick.
    m_idleList.erase(picked);
    m_activeList.emplace_back(enemy);
    m_timer = level.spawnContinueInterval;
    --m_continuousSpawnCount;
    ++m_spawnInLevelCount;
    return true;
}

void HQV_EnemyManager::StartSpawnWait() {
    m_phase = Phase::SpawnWait;
    m_timer = m_currentLevelParam->spawnInterval;
}

void HQV_EnemyManager::StartPhaseEnd() {
    m_phase = Phase::End;
    OmbristSystem::StageClear();
}

void HQV_EnemyManager::DeactivateChara(Chara* a_chara) {
    a_chara->SetDisplay(false);
    // A character that the scene placed is no part of the waves.
    if (std::erase_if(m_activeList, [&](const Chara* a_active) { return a_active == a_chara; }) == 0) return;
    m_idleList.emplace_back(a_chara);
    ++m_killInLevelCount;

    // Bound before LevelUp moves the current row on, so the item dropped below belongs to the
    // level just finished and not to the next one.
    const HQV_List_LevelParam& level = *m_currentLevelParam;
    if (m_phase != Phase::End && m_killInLevelCount >= level.enemyStockCount) {
        LevelUp();
        DropItem(level.dropItem, a_chara->Position());
    } else if (m_activeList.empty()) {
        // With the field empty, the wait is cut short but never lengthened: with a next interval
        // of 1, a timer of 6 becomes 1 and one of 0.4 stays.
        m_timer = std::min(m_timer, level.nextInterval);
    }
}

void HQV_EnemyManager::LevelUp() {
    m_currentLevelParam = m_levelParamList.at(++m_levelIndex);
    AnnounceLevel();
    // With three rows, indices 0 and 1 are played, and reaching 2 ends the stage.
    if (m_levelIndex < GetLevelCount() - 1) {
        BeginLevel();
    } else {
        StartPhaseEnd();
    }
}

void HQV_EnemyManager::DropItem(int a_index, Vec3 a_position) {
    // A negative index means that the level drops nothing.
    if (a_index < 0) return;
    LQM::Object::HQV_Item* item = m_dropItemList.at(a_index);
    item->GetNode()->SetActive(true);
    // The same item object is used for each drop of its index, so speed left from an earlier fall
    // must be cleared.
    item->RigidBody()->SetVelocity(Vec3(0));
    item->GetNode()->SetWorldPosition(a_position + Vec3(0, ITEM_DROP_HEIGHT, 0));
}
