#include "framework/tables/KVO_Parameter.h"

#include <algorithm>

#include "engine/core/RunLocal.h"
#include "framework/tables/LoadRows.h"
#include "framework/tables/RunnerFacialRows.h"

namespace {

constexpr int kNoScenarioGroup = -1;

template <class Row>
void Load(std::vector<Row>& a_rows, std::string_view a_table) {
    a_rows = LoadRows<Row>(a_table);
}

template <class Row>
Row LoadFirstRow(std::string_view a_table) {
    const std::vector<Row> rows = LoadRows<Row>(a_table);
    if (rows.empty()) engine::Assets().Read("tables", a_table).Fail("expected one row");
    return rows.front();
}

template <class Row, class Key, class Column>
const Row* FindRow(const std::vector<Row>& a_rows, Column Row::*a_column, const Key& a_key) {
    const auto found = std::ranges::find(a_rows, a_key, a_column);
    return found != a_rows.end() ? &*found : nullptr;
}

template <class Row>
int FindReaction(const std::vector<Row>& a_rows, int a_type, int Row::*a_column, int a_key, float a_pokerFace) {
    for (const Row& row : a_rows) {
        const bool isInBand = row.m_pokerFaceMin <= a_pokerFace && a_pokerFace < row.m_pokerFaceMax;
        if (row.m_reactionType == a_type && row.*a_column == a_key && isInBand) return row.m_scenarioGroup;
    }
    return kNoScenarioGroup;
}

void NameClipsAfterCues(std::vector<KVO_List_Sound>& a_cues) {
    for (KVO_List_Sound& cue : a_cues) {
        if (cue.resourceName.empty()) cue.resourceName = cue.cueName;
    }
}

}  // namespace

const KVO_Parameter& KVO_Parameter::Shared() {
    return engine::RunLocal<KVO_Parameter>();
}

KVO_Parameter::KVO_Parameter()
    : m_systemParam(LoadFirstRow<KVO_List_SystemParam>("SystemParam")),
      m_soundSystem(LoadFirstRow<KVO_List_SoundSystem>("SoundSystem")) {
    Load(m_inventory, "Inventory");
    Load(m_flagCondition, "FlagCondition");
    Load(m_stageParam, "Stage");
    Load(m_freeBattleParam, "FreeBattle");
    Load(m_rankParam, "Rank");
    Load(m_scenario, "Scenario");
    Load(m_scenarioConditionHome, "ScenarioConditionHome");
    Load(m_scenarioConditionTap, "ScenarioConditionTap");
    Load(m_soundBGM, "SoundBGM");
    Load(m_soundSE, "SoundSE");
    Load(m_particle, "Particle");
    Load(m_costume, "Costume");
    Load(m_hairStyle, "HairStyle");
    Load(m_grass, "Grass");
    Load(m_silhouette, "Silhouette");
    Load(m_pelmanism, "Pelmanism");
    Load(m_freeBattlePelmanism, "FreeBattlePelmanism");
    Load(m_othello, "Othello");
    Load(m_speed, "Speed");
    Load(m_tictactoe, "TicTacToe");
    Load(m_resultChocoChip, "ResultChocoChip");
    Load(m_resultRank, "ResultRank");
    Load(m_indianPokerNeo, "IndianPokerNeo");
    Load(m_indianPokerNeoCardReaction, "IndianPokerNeoCardReaction");
    Load(m_indianPokerNeoForecast, "IndianPokerNeoForecast");
    Load(m_indianPokerNeoForecast2, "IndianPokerNeoForecast2");
    Load(m_globalString, "GlobalString");
    Load(m_profile, "Profile");
    Load(m_divinationResult, "DivinationResult");
    Load(m_divinationStage, "DivinationStage");
    Load(m_mission, "Mission");
    Load(m_chara, "Chara");
    Load(m_patch_1_1_1_itemList, "Patch_1_1_1_ItemList");
    m_facial =
        std::make_shared<RZT_List_FacialParamData>(RZT_List_FacialParamData{LoadRows<RZT_List_FacialParam>("Facial")});

    NameClipsAfterCues(m_soundBGM);
    NameClipsAfterCues(m_soundSE);
}

std::string KVO_Parameter::GetGlobalString(std::string_view a_name) const {
    const KVO_List_GlobalStringParam* row = FindRow(m_globalString, &KVO_List_GlobalStringParam::m_name, a_name);
    return row ? row->m_value : std::string();
}

const KVO_List_Sound* KVO_Parameter::FindSoundForCueName(std::string_view a_cueName) const {
    const KVO_List_Sound* music = FindRow(m_soundBGM, &KVO_List_Sound::cueName, a_cueName);
    return music ? music : FindRow(m_soundSE, &KVO_List_Sound::cueName, a_cueName);
}

const KVO_List_Sound* KVO_Parameter::FindSoundForResourceName(std::string_view a_resourceName) const {
    const KVO_List_Sound* music = FindRow(m_soundBGM, &KVO_List_Sound::resourceName, a_resourceName);
    return music ? music : FindRow(m_soundSE, &KVO_List_Sound::resourceName, a_resourceName);
}

const KVO_List_Particle* KVO_Parameter::FindParticle(std::string_view a_key) const {
    return FindRow(m_particle, &KVO_List_Particle::key, a_key);
}

const KVO_List_StageParam* KVO_Parameter::FindStage(std::string_view a_gameType, int a_stageNum) const {
    for (const KVO_List_StageParam& stage : m_stageParam) {
        if (stage.m_gametype == a_gameType && stage.m_stagenum == a_stageNum) return &stage;
    }
    return nullptr;
}

const KVO_List_RankParam* KVO_Parameter::FindRank(int a_rank) const {
    return FindRow(m_rankParam, &KVO_List_RankParam::m_rank, a_rank);
}

const KVO_List_MissionParam* KVO_Parameter::FindMission(int a_id) const {
    return FindRow(m_mission, &KVO_List_MissionParam::m_id, a_id);
}

std::vector<const KVO_List_Scenario*> KVO_Parameter::GetScenarioList(int a_scenarioId, int a_groupId) const {
    std::vector<const KVO_List_Scenario*> lines;
    for (const KVO_List_Scenario& line : m_scenario) {
        if (line.scenario_id == a_scenarioId && line.group_type == a_groupId) lines.push_back(&line);
    }
    return lines;
}

std::vector<int> KVO_Parameter::GetScenarioGroup(int a_groupType) const {
    std::vector<int> ids;
    for (const KVO_List_Scenario& line : m_scenario) {
        const bool isKnown = std::ranges::find(ids, line.scenario_id) != ids.end();
        if (line.group_type == a_groupType && !isKnown) ids.push_back(line.scenario_id);
    }
    return ids;
}

int KVO_Parameter::GetIndianPokerCardReaction(int a_type, int a_cardNumber, float a_pokerFace) const {
    return FindReaction(m_indianPokerNeoCardReaction, a_type, &KVO_List_IndianPokerNeoCardReactionParam::m_cardPower,
                        a_cardNumber, a_pokerFace);
}

int KVO_Parameter::GetIndianPokerForecast(int a_type, int a_cardNumber, float a_pokerFace) const {
    return FindReaction(m_indianPokerNeoForecast, a_type, &KVO_List_IndianPokerNeoForecastParam::m_cardPower,
                        a_cardNumber, a_pokerFace);
}

int KVO_Parameter::GetIndianPokerForecast2(int a_type, int a_range, float a_pokerFace) const {
    return FindReaction(m_indianPokerNeoForecast2, a_type, &KVO_List_IndianPokerNeoForecast2Param::m_range, a_range,
                        a_pokerFace);
}
