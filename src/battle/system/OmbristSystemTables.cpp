// Lookups in the battle's design tables.
#include <array>

#include "battle/dialogue/ScenarioManager.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/BallGameRows.h"
#include "battle/tables/HQV_List_JitsuParam.h"
#include "battle/tables/HQV_List_LevelParam.h"
#include "battle/tables/LMQ_List_BattleEventParam.h"
#include "battle/tables/LMQ_List_CharaParam.h"
#include "battle/tables/LMQ_List_MainMenuParam.h"
#include "battle/tables/LMQ_List_ScenarioParam.h"
#include "battle/tables/LMQ_List_StageParam.h"
#include "battle/waves/HQV_EnemyManager.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "framework/util/KVO_Interp.h"

namespace LQM {
namespace {

template <class Row>
using Rows = OmbristSystem::Rows<Row>;

// The order is the layout of an arts set, and the words go into the keys of the saved data exactly
// as spelled. Changing a word would read a different key.
constexpr std::array<std::string_view, 5> kArtsSlots = {"RECIEVE", "TOSS", "FRECIEVE", "SPIKE", "BLOCK"};
constexpr int kSpecialSlots = 2;
constexpr int kTopLevel = 50;
constexpr float kTopLevelScore = 150;
constexpr int kTopLevelScenarioId = 1;
constexpr float kFreeModeBallSeconds = 4;

// Returns the earliest match in table order, or null. The pointer leads into the table's own list
// and holds only as long as that list isn't changed.
template <class Row, class Column, class Key>
const Row* First(const Asset<Table<Row>>& a_table, Column Row::*a_column, const Key& a_key) {
    const auto found = std::ranges::find(a_table->list, a_key, a_column);
    return found != a_table->list.end() ? &*found : nullptr;
}

// Like First, but gathers all matches in table order; no match gives an empty list. The rows stay
// in the table and only their addresses are collected.
template <class Row, class Column, class Key>
Rows<Row> Every(const Asset<Table<Row>>& a_table, Column Row::*a_column, const Key& a_key) {
    Rows<Row> rows;
    for (const Row& row : a_table->list) {
        if (row.*a_column == a_key) rows.push_back(&row);
    }
    return rows;
}

/// Of two skills of one type the higher stays; the earlier wins a tie.
void AddSkill(Rows<LMQ_List_SkillParam>& a_skills, const LMQ_List_SkillParam* a_skill) {
    if (!a_skill) return;
    const auto held = std::ranges::find(a_skills, a_skill->type, &LMQ_List_SkillParam::type);
    if (held != a_skills.end()) {
        // With a skill of value 2 held, another 2 of the same type is dropped, while a 3 takes its
        // place. The newcomer goes to the end of the list, not into the old position.
        if ((*held)->value >= a_skill->value) return;
        a_skills.erase(held);
    }
    a_skills.push_back(a_skill);
}

/// In the layout of a row's arts set: five arts ids, then the special ids.
std::vector<int> SavedArtsSet(int a_charaId, bool a_isArmed) {
    std::vector<int> set;
    const auto read = [&](const std::string& a_ending) {
        // For character 3 with a weapon the first key is "PRM_INT_CHARA_3_RECIEVE_W_ARTS", and
        // without one "PRM_INT_CHARA_3_RECIEVE_ARTS". The special slots have no weapon form: both
        // sets read "PRM_INT_CHARA_3_SPECIAL_0" and "PRM_INT_CHARA_3_SPECIAL_1".
        set.push_back(KVO_System::UserData()->GetIntValue("PRM_INT_CHARA_" + std::to_string(a_charaId) + a_ending));
    };
    for (const std::string_view slot : kArtsSlots) read(fmt::format("_{}{}_ARTS", slot, a_isArmed ? "_W" : ""));
    for (int slot = 0; slot < kSpecialSlots; ++slot) read(fmt::format("_SPECIAL_{}", slot));
    return set;
}

}  // namespace

// Indexes the techniques by id for GetJitsuParam. The dictionary keeps addresses of the rows, so
// the list mustn't grow or move afterwards. It isn't cleared first, so a second run would take the
// ids already held for duplicates and throw.
void OmbristSystem::SetupDatabase() {
    for (const HQV_List_JitsuParam& row : m_jitsuData->list) {
        if (!m_jitsuDictionary.emplace(row.id, &row).second) {
            throw DataError(Origin(), fmt::format("two techniques have the id {}", row.id));
        }
    }
}

// Builds the index of techniques, then tests rules that span several rows or tables. A broken rule
// throws with the mode and level concerned, so bad data shows up here and not in the middle of a
// battle.
void OmbristSystem::OnCheck() {
    SetupDatabase();
    for (const LMQ_List_MainMenuParam& menu : GetMainMenuParam()) {
        // One row alone isn't enough, since the last row of a mode only closes its list of levels.
        if (Every(m_levelData, &HQV_List_LevelParam::gameMode, menu.id).size() < 2) {
            throw DataError(Origin(), fmt::format("the mode {} needs a level and a closing row", menu.id));
        }
    }
    for (const HQV_List_LevelParam& level : m_levelData->list) {
        // Sizes and weights belong together by position, so the two lists must be equally long.
        if (level.enemySpawnCount.size() != level.enemySpawnWeight.size()) {
            throw DataError(Origin(), fmt::format("level {} of the mode {} needs a weight for each size of burst",
                                                  level.level, level.gameMode));
        }
        // The item is an index: with three items 0 to 2 are valid and 3 is refused. A negative
        // number passes, and without an enemy manager there is no count to compare with.
        if (m_enemyManager && level.dropItem >= m_enemyManager->DropItemCount()) {
            throw DataError(Origin(), fmt::format("level {} of the mode {} drops the item {}, which the waves lack",
                                                  level.level, level.gameMode, level.dropItem));
        }
    }
}

Rows<LMQ_List_CharaParam> OmbristSystem::GetCharaDefaultParam() const {
    return Every(m_charaData, &LMQ_List_CharaParam::style, "DEFAULT");
}

// A character can have a row for each style, so the id alone doesn't settle which row is meant;
// both columns must match. Null when the pair isn't in the table.
const LMQ_List_CharaParam* OmbristSystem::GetCharaParam(int a_id, std::string_view a_styleName) const {
    for (const LMQ_List_CharaParam& row : m_charaData->list) {
        if (row.id == a_id && row.style == a_styleName) return &row;
    }
    return nullptr;
}

const LMQ_List_ArtsParam* OmbristSystem::GetArtsParam(int a_id) const {
    return First(m_artsData, &LMQ_List_ArtsParam::id, a_id);
}

const LMQ_List_SpecialParam* OmbristSystem::GetSpecialParam(int a_id) const {
    return First(m_specialData, &LMQ_List_SpecialParam::id, a_id);
}

const LMQ_List_PitchingParam* OmbristSystem::GetPitchingParam(int a_id) const {
    return First(m_pitchingData, &LMQ_List_PitchingParam::id, a_id);
}

Rows<LMQ_List_ScenarioParam> OmbristSystem::GetScenarioList(int a_id) const {
    return Every(m_scenarioData, &LMQ_List_ScenarioParam::scenario_id, a_id);
}

Rows<LMQ_List_BattleEventParam> OmbristSystem::GetBattleEventList(int a_id) const {
    return Every(m_battleEventData, &LMQ_List_BattleEventParam::id, a_id);
}

// A level has one row for each phase, handed over in table order and not sorted by phase.
Rows<LMQ_List_PowerChargeParam> OmbristSystem::GetPowerChargeParam(int a_level) const {
    return Every(m_powerChargeData, &LMQ_List_PowerChargeParam::level, a_level);
}

const LMQ_List_SkillParam* OmbristSystem::GetSkillParam(std::string_view a_name) const {
    return First(m_skillData, &LMQ_List_SkillParam::name, a_name);
}

Rows<LMQ_List_AIChargeMovingParam> OmbristSystem::GetAIChargeMovingParam(std::string_view a_name) const {
    return Every(m_aiChargeMovingData, &LMQ_List_AIChargeMovingParam::name, a_name);
}

const LMQ_List_JustActionParam* OmbristSystem::GetJustActionParam(int a_index) const {
    return First(m_justActionData, &LMQ_List_JustActionParam::index, a_index);
}

const LMQ_List_ZoneParam* OmbristSystem::GetZoneParam(int a_level) const {
    return First(m_zoneData, &LMQ_List_ZoneParam::level, a_level);
}

// Answers from the dictionary that SetupDatabase fills, so before that each id gives null, as
// negative and unknown ids do later.
const HQV_List_JitsuParam* OmbristSystem::GetJitsuParam(int a_id) const {
    if (a_id < 0) return nullptr;
    const auto found = m_jitsuDictionary.find(a_id);
    return found != m_jitsuDictionary.end() ? found->second : nullptr;
}

const LMQ_List_StageParam* OmbristSystem::FindStage(int a_id) const {
    return First(m_stageData, &LMQ_List_StageParam::id, a_id);
}

const std::vector<LMQ_List_StageParam>& OmbristSystem::GetStageParam() const {
    return m_stageData->list;
}

const std::vector<LMQ_List_MainMenuParam>& OmbristSystem::GetMainMenuParam() const {
    return m_mainMenuData->list;
}

const std::vector<HQV_List_LevelParam>& OmbristSystem::GetLevelParamList() const {
    return m_levelData->list;
}

const std::vector<LMQ_List_ArtsParam>& OmbristSystem::ArtsDataList() const {
    return m_artsData->list;
}

const std::vector<LMQ_List_SpecialParam>& OmbristSystem::SpecialDataList() const {
    return m_specialData->list;
}

// Collects the character's own skills first and then those of the equipped arts. AddSkill leaves
// one skill for each type, so on equal values the character's own wins. An unknown character or
// style gives an empty list.
Rows<LMQ_List_SkillParam> OmbristSystem::GetSkillList(int a_charaId, std::string_view a_styleName) const {
    Rows<LMQ_List_SkillParam> skills;
    const LMQ_List_CharaParam* chara = GetCharaParam(a_charaId, a_styleName);
    if (!chara) return skills;
    for (const std::string& name : chara->skill) AddSkill(skills, GetSkillParam(name));
    // This has to be settled before the arts are read, because it picks the set they come from. A
    // FirstWeapon skill brought in by an art therefore doesn't change the set.
    const bool isArmed =
        std::ranges::count(skills, LMQ_List_SkillTypeDefine::FirstWeapon, &LMQ_List_SkillParam::type) > 0;
    for (const int id : EquippedArtsIds(*chara, isArmed)) {
        const LMQ_List_ArtsParam* arts = GetArtsParam(id);
        if (!arts) continue;
        for (const std::string& name : arts->skill) AddSkill(skills, GetSkillParam(name));
    }
    return skills;
}

// Turns an arts set into plain arts ids. For the style "USERDATA" the set comes from the saved
// data, for other styles from the character's row.
std::vector<int> OmbristSystem::EquippedArtsIds(const LMQ_List_CharaParam& a_chara, bool a_isArmed) const {
    const std::vector<int>& rowSet = a_isArmed ? a_chara.ArtsSetWeapon : a_chara.ArtsSetNormal;
    const std::vector<int> set = a_chara.style == "USERDATA" ? SavedArtsSet(a_chara.id, a_isArmed) : rowSet;
    std::vector<int> ids;
    for (std::size_t slot = 0; slot < set.size(); ++slot) {
        // Positions 0 to 4 hold arts ids and are taken as they are. From position 5 on the numbers
        // are ids of specials, each exchanged for the arts id in its row; an unknown special is
        // left out, so the result can be shorter than the set.
        if (slot < kArtsSlots.size()) {
            ids.push_back(set[slot]);
        } else if (const LMQ_List_SpecialParam* special = GetSpecialParam(set[slot])) {
            ids.push_back(special->artsId);
        }
    }
    return ids;
}

// The score counts as a share of 150, so 75 enters the easing as 0.5. The cast drops the fraction:
// 49.9 is still level 49. The top-level scenario ignores the score.
int OmbristSystem::GetLevel() const {
    if (ScenarioId() == kTopLevelScenarioId) return kTopLevel;
    return static_cast<int>(
        Lerp<float>(1, kTopLevel, KVO_Interp::EaseIn(static_cast<float>(m_score) / kTopLevelScore)));
}

// In the story and the arcade the current scenario line decides if its time is above 0; otherwise
// the stage's secondMax applies, and with no stage the result is 0.
float OmbristSystem::GetFlyingBallTime(float /*a_control*/, bool /*a_isMiss*/) const {
    const LMQ_List_GameModeDefine mode = GameMode();
    if (mode == LMQ_List_GameModeDefine::Free) return kFreeModeBallSeconds;
    if (mode != LMQ_List_GameModeDefine::Story && mode != LMQ_List_GameModeDefine::Arcade) return 0;
    const LMQ_List_ScenarioParam* line = m_scenarioManager->GetCurrentParam();
    if (line && line->ball_time > 0) return line->ball_time;
    return StageParam() ? StageParam()->secondMax : 0;
}

// A scale of 0 in the scenario line counts as not set and leaves the choice to the stage. With
// neither, the gravity is 1. Unlike the flight time, this doesn't depend on the mode.
float OmbristSystem::GetFlyingBallGravity() const {
    const LMQ_List_ScenarioParam* line = m_scenarioManager->GetCurrentParam();
    if (line && line->grav_scale > 0) return line->grav_scale;
    return StageParam() ? StageParam()->gravityStart : 1;
}

}  // namespace LQM
