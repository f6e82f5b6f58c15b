#pragma once

#include <vector>

#include "framework/Prelude.h"

struct HQV_List_LevelParam;
namespace LQM::Object {
class HQV_Item;
namespace Character {
class Chara;
}
}  // namespace LQM::Object

/// Drops pooled enemies from the sky in bursts, level by level. A mode's last level row is its ending, and is not
/// played.
class HQV_EnemyManager : public Component {
public:
    using Chara = LQM::Object::Character::Chara;
    using CharaList = std::vector<Ref<Chara>>;
    enum class Phase { BeginWait, ContinuousSpawn, SpawnWait, End };

    static constexpr float ITEM_DROP_HEIGHT = 40;

    static void Describe(Fields<HQV_EnemyManager>& a_fields);

    /// Makes the pool.
    void Setup();
    /// Takes the levels of a main-menu id.
    void SetupGameMode(int a_gameMode);
    /// Null past the mode's last row.
    const HQV_List_LevelParam* GetLevelParam(int a_levelIndex) const;
    int GetLevelCount() const { return static_cast<int>(m_levelParamList.size()); }
    int DropItemCount() const { return static_cast<int>(m_dropItemList.size()); }

    /// Begins the current level afresh.
    void Play();
    void Stop() { m_isPlay = false; }
    /// A pooled enemy has been defeated.
    void DeactivateChara(Chara* a_chara);
    void StartSpawnWait();
    void StartPhaseEnd();

    int LevelIndex() const { return m_levelIndex; }
    int PlayedLevelCount() const { return std::max(GetLevelCount() - 1, 0); }
    /// Kills in the current level, and how many end it.
    int KillCount() const { return m_killInLevelCount; }
    int KillsNeeded() const;
    Phase CurrentPhase() const { return m_phase; }
    const CharaList& ActiveList() const { return m_activeList; }

    void OnStart() override;
    void OnUpdate() override;

private:
    Task CoSetup();
    void AnnounceLevel() const;
    void BeginLevel();
    void StartBurst();
    bool TrySpawn();
    void LevelUp();
    void DropItem(int a_index, Vec3 a_position);

    static inline RunStatic<int> s_gameMode{0};

    int m_levelIndex = 0;
    std::vector<Ref<LQM::Object::HQV_Item>> m_dropItemList;
    CharaList m_enemyList;
    CharaList m_idleList;
    CharaList m_activeList;
    bool m_isPlay = false;
    float m_timer = 0;
    float m_continuousTimer = 0;
    std::vector<const HQV_List_LevelParam*> m_levelParamList;
    const HQV_List_LevelParam* m_currentLevelParam = nullptr;
    int m_continuousSpawnCount = 0;
    int m_spawnInLevelCount = 0;
    int m_killInLevelCount = 0;
    float m_totalWeight = 0;
    Phase m_phase = Phase::BeginWait;
};
