/*
 * Gives read access to the game's tables. The constructor pairs each table's name with the
 * function that loads it, and the lookups then search the loaded rows from the top. Most lookups
 * return pointers into the tables, or null when nothing matches, so callers neither own nor change
 * the rows. The poker lookups return a scenario group instead, and the string lookup returns a
 * copy.
 */
#include "framework/tables/KVO_Parameter.h"

#include <algorithm>

#include "engine/core/RunLocal.h"
#include "framework/tables/LoadRows.h"
#include "framework/tables/RunnerFacialRows.h"

namespace {

// Returned when no reaction row fits, so a row should not use -1 as a real group.
constexpr int kNoScenarioGroup = -1;

template <class Row>
Row LoadFirstRow(std::string_view a_table) {
    const std::vector<Row> rows = LoadRows<Row>(a_table);
    // Fail must not return, because calling front() on an empty vector is undefined.
    if (rows.empty()) engine::Assets().Read("tables", a_table).Fail("expected one row");
    // Returned as a copy, since the vector ends with this call. Rows after the first are ignored.
    return rows.front();
}

// Searches one column from the top, so the first of several equal keys wins. The pointer refers to
// an element of the vector and holds only while that vector is neither changed nor destroyed.
template <class Row, class Key, class Column>
const Row* FindRow(const std::vector<Row>& a_rows, Column Row::*a_column, const Key& a_key) {
    const auto found = std::ranges::find(a_rows, a_key, a_column);
    return found != a_rows.end() ? &*found : nullptr;
}

// Returns the group of the first row whose type, key and band all fit. The lower bound counts and
// the upper does not: with bands of 0 to 50 and 50 to 100, a face of 49.9 takes the first and 50
// the second, so adjoining bands neither overlap nor leave a gap.
template <class Row>
int FindReaction(const std::vector<Row>& a_rows, int a_type, int Row::*a_column, int a_key, float a_pokerFace) {
    for (const Row& row : a_rows) {
        const bool isInBand = row.m_pokerFaceMin <= a_pokerFace && a_pokerFace < row.m_pokerFaceMax;
        if (row.m_reactionType == a_type && row.*a_column == a_key && isInBand) return row.m_scenarioGroup;
    }
    return kNoScenarioGroup;
}

std::vector<KVO_List_Sound> LoadCues(std::string_view a_table) {
    std::vector<KVO_List_Sound> cues = LoadRows<KVO_List_Sound>(a_table);
    for (KVO_List_Sound& cue : cues) {
        // Filled in at load, because FindSoundForResourceName and the sound nodes read this field
        // directly. A row with only the cue name "Click" gets "Click" as its clip too.
        if (cue.resourceName.empty()) cue.resourceName = cue.cueName;
    }
    return cues;
}

// The shared pointer keeps the rows alive for whoever holds a copy of it, and its const type keeps
// holders from changing them.
std::shared_ptr<const RZT_List_FacialParamData> LoadFacial(std::string_view a_table) {
    return std::make_shared<RZT_List_FacialParamData>(
        RZT_List_FacialParamData{LoadRows<RZT_List_FacialParam>(a_table)});
}

}  // namespace

const KVO_Parameter& KVO_Parameter::Shared() {
    return engine::RunLocal<KVO_Parameter>();
}

// LoadRows is passed without a row type, which follows from the member being initialised. Tables
// that need more work name another loader, such as LoadCues for the default clip name. Members are
// initialised in the order the class declares them, whatever the order here.
KVO_Parameter::KVO_Parameter()
    : m_systemParam("SystemParam", LoadFirstRow<KVO_List_SystemParam>),
      m_soundSystem("SoundSystem", LoadFirstRow<KVO_List_SoundSystem>),
      m_inventory("Inventory", LoadRows),
      m_flagCondition("FlagCondition", LoadRows),
      m_stageParam("Stage", LoadRows),
      m_freeBattleParam("FreeBattle", LoadRows),
      m_rankParam("Rank", LoadRows),
      m_scenario("Scenario", LoadRows),
      m_scenarioConditionHome("ScenarioConditionHome", LoadRows),
      m_scenarioConditionTap("ScenarioConditionTap", LoadRows),
      m_soundBGM("SoundBGM", LoadCues),
      m_soundSE("SoundSE", LoadCues),
      m_particle("Particle", LoadRows),
      m_costume("Costume", LoadRows),
      m_hairStyle("HairStyle", LoadRows),
      m_grass("Grass", LoadRows),
      m_silhouette("Silhouette", LoadRows),
      m_pelmanism("Pelmanism", LoadRows),
      m_freeBattlePelmanism("FreeBattlePelmanism", LoadRows),
      m_othello("Othello", LoadRows),
      m_speed("Speed", LoadRows),
      m_tictactoe("TicTacToe", LoadRows),
      m_resultChocoChip("ResultChocoChip", LoadRows),
      m_resultRank("ResultRank", LoadRows),
      m_indianPokerNeo("IndianPokerNeo", LoadRows),
      m_indianPokerNeoCardReaction("IndianPokerNeoCardReaction", LoadRows),
      m_indianPokerNeoForecast("IndianPokerNeoForecast", LoadRows),
      m_indianPokerNeoForecast2("IndianPokerNeoForecast2", LoadRows),
      m_globalString("GlobalString", LoadRows),
      m_profile("Profile", LoadRows),
      m_divinationResult("DivinationResult", LoadRows),
      m_divinationStage("DivinationStage", LoadRows),
      m_mission("Mission", LoadRows),
      m_chara("Chara", LoadRows),
      m_facial("Facial", LoadFacial),
      m_patch_1_1_1_itemList("Patch_1_1_1_ItemList", LoadRows) {}

// The accessors are called for their effect alone and their results are dropped. A new table has
// to be added here by hand as well as in the constructor, or this method passes it over.
void KVO_Parameter::LoadAll() const {
    SystemParam();
    SoundSystem();
    Inventory();
    FlagCondition();
    Stage();
    FreeBattle();
    Rank();
    Scenario();
    ScenarioConditionHome();
    ScenarioConditionTap();
    SoundBGM();
    SoundSE();
    Particle();
    Costume();
    HairStyle();
    Grass();
    Silhouette();
    Pelmanism();
    FreeBattlePelmanism();
    Othello();
    Speed();
    TicTacToe();
    ResultChocoChip();
    ResultRank();
    IndianPokerNeo();
    IndianPokerNeoCardReaction();
    IndianPokerNeoForecast();
    IndianPokerNeoForecast2();
    GlobalString();
    Profile();
    DivinationResult();
    DivinationStage();
    Mission();
    Chara();
    Facial();
    Patch_1_1_1_ItemList();
}

// A missing name gives an empty string, just like a row with an empty value, so callers cannot
// tell the two apart.
std::string KVO_Parameter::GetGlobalString(std::string_view a_name) const {
    const KVO_List_GlobalStringParam* row = FindRow(m_globalString.Get(), &KVO_List_GlobalStringParam::m_name, a_name);
    return row ? row->m_value : std::string();
}

// Music comes first, so a name found in both tables gives the music row.
const KVO_List_Sound* KVO_Parameter::FindSoundForCueName(std::string_view a_cueName) const {
    const KVO_List_Sound* music = FindRow(m_soundBGM.Get(), &KVO_List_Sound::cueName, a_cueName);
    return music ? music : FindRow(m_soundSE.Get(), &KVO_List_Sound::cueName, a_cueName);
}

// When several cues use one clip, only the first is returned, with music before effects.
const KVO_List_Sound* KVO_Parameter::FindSoundForResourceName(std::string_view a_resourceName) const {
    const KVO_List_Sound* music = FindRow(m_soundBGM.Get(), &KVO_List_Sound::resourceName, a_resourceName);
    return music ? music : FindRow(m_soundSE.Get(), &KVO_List_Sound::resourceName, a_resourceName);
}

const KVO_List_Particle* KVO_Parameter::FindParticle(std::string_view a_key) const {
    return FindRow(m_particle.Get(), &KVO_List_Particle::key, a_key);
}

// Two columns must match, which FindRow cannot test. The number is compared with m_stagenum, not
// with the row's id or its place in the list.
const KVO_List_StageParam* KVO_Parameter::FindStage(std::string_view a_gameType, int a_stageNum) const {
    for (const KVO_List_StageParam& stage : m_stageParam.Get()) {
        if (stage.m_gametype == a_gameType && stage.m_stagenum == a_stageNum) return &stage;
    }
    return nullptr;
}

const KVO_List_RankParam* KVO_Parameter::FindRank(int a_rank) const {
    return FindRow(m_rankParam.Get(), &KVO_List_RankParam::m_rank, a_rank);
}

const KVO_List_MissionParam* KVO_Parameter::FindMission(int a_id) const {
    return FindRow(m_mission.Get(), &KVO_List_MissionParam::m_id, a_id);
}

// Keeps the lines in table order and returns an empty list when none match.
std::vector<const KVO_List_Scenario*> KVO_Parameter::GetScenarioList(int a_scenarioId, int a_groupId) const {
    std::vector<const KVO_List_Scenario*> lines;
    for (const KVO_List_Scenario& line : m_scenario.Get()) {
        if (line.scenario_id == a_scenarioId && line.group_type == a_groupId) lines.push_back(&line);
    }
    return lines;
}

// Gives each scenario id once, in the order of first appearance within the group. Lines with the
// ids 7, 7, 3 and 7 give 7 and 3.
std::vector<int> KVO_Parameter::GetScenarioGroup(int a_groupType) const {
    std::vector<int> ids;
    for (const KVO_List_Scenario& line : m_scenario.Get()) {
        const bool isKnown = std::ranges::find(ids, line.scenario_id) != ids.end();
        if (line.group_type == a_groupType && !isKnown) ids.push_back(line.scenario_id);
    }
    return ids;
}

int KVO_Parameter::GetIndianPokerCardReaction(int a_type, int a_cardNumber, float a_pokerFace) const {
    return FindReaction(m_indianPokerNeoCardReaction.Get(), a_type,
                        &KVO_List_IndianPokerNeoCardReactionParam::m_cardPower, a_cardNumber, a_pokerFace);
}

// Uses the same row type as the card reactions, but searches a table of its own.
int KVO_Parameter::GetIndianPokerForecast(int a_type, int a_cardNumber, float a_pokerFace) const {
    return FindReaction(m_indianPokerNeoForecast.Get(), a_type, &KVO_List_IndianPokerNeoForecastParam::m_cardPower,
                        a_cardNumber, a_pokerFace);
}

// The range must equal the row's value exactly; only the poker face is matched by band. A range
// without a row gives -1.
int KVO_Parameter::GetIndianPokerForecast2(int a_type, int a_range, float a_pokerFace) const {
    return FindReaction(m_indianPokerNeoForecast2.Get(), a_type, &KVO_List_IndianPokerNeoForecast2Param::m_range,
                        a_range, a_pokerFace);
}
