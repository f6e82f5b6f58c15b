/*
 * Steps through the event rows of a stage with m_lineNum as the cursor. A trigger is compared with
 * the row at the cursor alone; if type and condition fit, the row's effect is carried out, the
 * cursor moves on and the row's scenario id goes back to the caller. Ball and gravity rates are
 * kept here for others to read, while other effects go straight to the enemy, the scenario manager
 * or the character manager.
 */
#include "battle/dialogue/BattleEventManager.h"

#include "battle/character/Chara.h"
#include "battle/character/CharaManager.h"
#include "battle/dialogue/ScenarioManager.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/LMQ_List_BattleEventParam.h"
#include "battle/tables/LMQ_List_StageParam.h"
#include "framework/util/ParseNumber.h"

namespace LQM {
namespace {

constexpr float kPercent = 100;

// The role is an index into the stage's charaId: 0 for the player, 1 for the enemy, 2 for the
// judge. A list that is too short gives null, so users of the cast have to check.
BattleEventManager::Chara* CastMember(const LMQ_List_StageParam& a_stage, std::size_t a_role) {
    return a_role < a_stage.charaId.size() ? OmbristSystem::CharaManager()->GetChara(a_stage.charaId[a_role]) : nullptr;
}

}  // namespace

void BattleEventManager::Start(int a_battleEventId) {
    m_battleEventList = OmbristSystem::Instance()->GetBattleEventList(a_battleEventId);
    m_currentBattleEvent = nullptr;
    if (const LMQ_List_StageParam* stage = OmbristSystem::StageParam()) {
        m_playerChara = CastMember(*stage, 0);
        m_enemyChara = CastMember(*stage, 1);
        m_judgeChara = CastMember(*stage, 2);
    }
    m_lineNum = 0;
    m_ballTimeRate = 1;
    m_gravityRate = 1;
}

int BattleEventManager::TriggerEvent(LMQ_List_BattleEventTriggerTypeDefine a_triggerType) {
    if (m_lineNum >= m_battleEventList.size()) return kNoScenario;
    const Row* row = m_battleEventList[m_lineNum];
    // The last test matters while ExecEvent is still busy with this row: a trigger raised from
    // inside it finds the same row at the cursor and is turned down, so the row cannot run twice.
    if (row->triggerType != a_triggerType || !IsConditionMet(*row) || row == m_currentBattleEvent) return kNoScenario;
    return ExecEvent(*row);
}

bool BattleEventManager::IsConditionMet(const Row& a_row) const {
    // Stamina is the one condition that is tested; a row with another condition type passes.
    if (a_row.conditionType != LMQ_List_BattleEventConditionTypeDefine::Stamina) return true;
    // Also keeps the division below from a maximum of 0.
    if (!m_enemyChara || m_enemyChara->LifeMax() <= 0) return false;
    // The cast drops the fraction, so 30.5 percent counts as 30 and meets a conditionParam of 30.
    return static_cast<int>(m_enemyChara->Life() / m_enemyChara->LifeMax() * kPercent) <= a_row.conditionParam;
}

int BattleEventManager::ExecEvent(const Row& a_row) {
    using Event = LMQ_List_BattleEventEventTypeDefine;
    // A parameter that is missing or not a whole number leaves the event without its effect, rather than stopping
    // the battle.
    const auto number = [&](std::size_t a_index) -> std::optional<int> {
        std::optional<int> value;
        if (a_index < a_row.eventParam.size()) value = ParseNumber<int>(a_row.eventParam[a_index]);
        if (!value) Log::Error("The battle event {} needs a whole number at place {} of eventParam", a_row.id, a_index);
        return value;
    };
    // Set first: a scenario that ends as it starts reports its end from within this call.
    m_currentBattleEvent = &a_row;
    switch (a_row.eventType) {
        case Event::SpeedChange: {
            // The two values are read and applied separately, so a bad ball time does not hold
            // back the gravity.
            const std::optional<int> ballTime = number(0);
            const std::optional<int> gravity = number(1);
            if (ballTime && *ballTime > 0) {
                // The parameter is a time in percent and the result a rate, so they run opposite
                // ways: 200 gives 0.5 and 50 gives 2.
                m_ballTimeRate = kPercent / static_cast<float>(*ballTime);
            } else if (ballTime) {
                Log::Error("The battle event {} gives the ball a time of {}", a_row.id, *ballTime);
            }
            // Not inverted, unlike the ball's time: 150 gives 1.5.
            if (gravity) m_gravityRate = static_cast<float>(*gravity) / kPercent;
            break;
        }
        case Event::PitchingTypeChange:
            if (const std::optional<int> pitching = number(0); pitching && m_enemyChara) {
                m_enemyChara->SetPitchingIdOverride(*pitching);
            }
            break;
        case Event::SetScenarioId:
            if (const std::optional<int> scenario = number(0)) OmbristSystem::ScenarioManager()->Start(*scenario);
            break;
        case Event::AttachEffectAll:
            if (!a_row.eventParam.empty()) OmbristSystem::CharaManager()->AttachEffectAll(a_row.eventParam.front());
            break;
        case Event::DetachEffectAll: OmbristSystem::CharaManager()->DetachEffectAll(); break;
        case Event::Weapon:
            // 1 arms the enemy, and another whole number disarms it.
            if (const std::optional<int> armed = number(0); armed && m_enemyChara) m_enemyChara->SetWeapon(*armed == 1);
            break;
        default: break;
    }
    // Reached for unknown types and bad parameters too, so a faulty row cannot block those after
    // it. It comes after the effect, because the check against a nested trigger needs the cursor
    // still on this row.
    ++m_lineNum;
    return a_row.scenarioId;
}

BattleEventManager::Chara* BattleEventManager::PlayerChara() const {
    return m_playerChara;
}

BattleEventManager::Chara* BattleEventManager::EnemyChara() const {
    return m_enemyChara;
}

BattleEventManager::Chara* BattleEventManager::JudgeChara() const {
    return m_judgeChara;
}

}  // namespace LQM
