#pragma once

#include <vector>

#include "battle/tables/BattleDefines.h"
#include "engine/core/Ref.h"

struct LMQ_List_BattleEventParam;
namespace LQM::Object::Character {
class Chara;
}

namespace LQM {

/// Runs a stage's events in their order, each when its trigger comes.
class BattleEventManager {
public:
    using Chara = LQM::Object::Character::Chara;
    using Row = LMQ_List_BattleEventParam;

    static constexpr int kNoScenario = -1;

    void Start(int a_battleEventId);
    /// The scenario id of the event that ran, or kNoScenario.
    int TriggerEvent(LMQ_List_BattleEventTriggerTypeDefine a_triggerType);
    int ExecEvent(const Row& a_row);

    float GetBallTimeRate() const { return m_ballTimeRate; }
    float GetGravityRate() const { return m_gravityRate; }
    /// The stage's characters; null without a stage.
    Chara* PlayerChara() const;
    Chara* EnemyChara() const;
    Chara* JudgeChara() const;

private:
    bool IsConditionMet(const Row& a_row) const;

    std::vector<const Row*> m_battleEventList;
    const Row* m_currentBattleEvent = nullptr;
    engine::Ref<Chara> m_playerChara;
    engine::Ref<Chara> m_enemyChara;
    engine::Ref<Chara> m_judgeChara;
    std::size_t m_lineNum = 0;
    float m_ballTimeRate = 1;
    float m_gravityRate = 1;
};

}  // namespace LQM
