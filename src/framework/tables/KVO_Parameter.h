#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/BoardGameRows.h"
#include "framework/tables/CardGameRows.h"
#include "framework/tables/FreeBattleRows.h"
#include "framework/tables/HeroineRows.h"
#include "framework/tables/IndianPokerRows.h"
#include "framework/tables/KVO_List_CharaParam.h"
#include "framework/tables/KVO_List_GlobalStringParam.h"
#include "framework/tables/KVO_List_Particle.h"
#include "framework/tables/KVO_List_Sound.h"
#include "framework/tables/KVO_List_StageParam.h"
#include "framework/tables/KVO_List_SystemParam.h"
#include "framework/tables/ProgressRows.h"
#include "framework/tables/ScenarioRows.h"
#include "framework/tables/UserDataRows.h"

struct RZT_List_FacialParamData;

/// The read-only design tables. Each is the file `assets/tables/**/<accessor name>.yaml`.
/// Rows keep their addresses for the whole run; a lookup that finds nothing gives null, an empty text or -1.
class KVO_Parameter {
public:
    template <class Row>
    using Rows = std::vector<Row>;

    /// This run's tables, loaded on first use.
    static const KVO_Parameter& Shared();

    KVO_Parameter();

    const KVO_List_SystemParam& SystemParam() const { return m_systemParam; }
    const KVO_List_SoundSystem& SoundSystem() const { return m_soundSystem; }
    const Rows<KVO_List_UserDataInventoryParam>& Inventory() const { return m_inventory; }
    const Rows<KVO_List_FlagConditionParam>& FlagCondition() const { return m_flagCondition; }
    const Rows<KVO_List_StageParam>& Stage() const { return m_stageParam; }
    const Rows<KVO_List_FreeBattleParam>& FreeBattle() const { return m_freeBattleParam; }
    const Rows<KVO_List_RankParam>& Rank() const { return m_rankParam; }
    const Rows<KVO_List_Scenario>& Scenario() const { return m_scenario; }
    const Rows<KVO_List_ScenarioConditionHome>& ScenarioConditionHome() const { return m_scenarioConditionHome; }
    const Rows<KVO_List_ScenarioConditionTap>& ScenarioConditionTap() const { return m_scenarioConditionTap; }
    const Rows<KVO_List_Sound>& SoundBGM() const { return m_soundBGM; }
    const Rows<KVO_List_Sound>& SoundSE() const { return m_soundSE; }
    const Rows<KVO_List_Particle>& Particle() const { return m_particle; }
    const Rows<KVO_List_CostumeParam>& Costume() const { return m_costume; }
    const Rows<KVO_List_HairStyleParam>& HairStyle() const { return m_hairStyle; }
    const Rows<KVO_List_GrassParam>& Grass() const { return m_grass; }
    const Rows<KVO_List_SilhouetteParam>& Silhouette() const { return m_silhouette; }
    const Rows<KVO_List_PelmanismParam>& Pelmanism() const { return m_pelmanism; }
    const Rows<KVO_List_FreeBattlePelmanismParam>& FreeBattlePelmanism() const { return m_freeBattlePelmanism; }
    const Rows<KVO_List_OthelloParam>& Othello() const { return m_othello; }
    const Rows<KVO_List_SpeedParam>& Speed() const { return m_speed; }
    const Rows<KVO_List_TicTacToeParam>& TicTacToe() const { return m_tictactoe; }
    const Rows<KVO_List_ResultChocoChipParam>& ResultChocoChip() const { return m_resultChocoChip; }
    const Rows<KVO_List_ResultRankParam>& ResultRank() const { return m_resultRank; }
    const Rows<KVO_List_IndianPokerNeoParam>& IndianPokerNeo() const { return m_indianPokerNeo; }
    const Rows<KVO_List_IndianPokerNeoCardReactionParam>& IndianPokerNeoCardReaction() const {
        return m_indianPokerNeoCardReaction;
    }
    const Rows<KVO_List_IndianPokerNeoForecastParam>& IndianPokerNeoForecast() const {
        return m_indianPokerNeoForecast;
    }
    const Rows<KVO_List_IndianPokerNeoForecast2Param>& IndianPokerNeoForecast2() const {
        return m_indianPokerNeoForecast2;
    }
    const Rows<KVO_List_GlobalStringParam>& GlobalString() const { return m_globalString; }
    const Rows<KVO_List_ProfileParam>& Profile() const { return m_profile; }
    const Rows<KVO_List_DivinationResultParam>& DivinationResult() const { return m_divinationResult; }
    const Rows<KVO_List_DivinationStageParam>& DivinationStage() const { return m_divinationStage; }
    const Rows<KVO_List_MissionParam>& Mission() const { return m_mission; }
    const Rows<KVO_List_CharaParam>& Chara() const { return m_chara; }
    const RZT_List_FacialParamData& Facial() const { return *m_facial; }
    const std::vector<int>& Patch_1_1_1_ItemList() const { return m_patch_1_1_1_itemList; }

    std::string GetGlobalString(std::string_view a_name) const;
    /// Music cues come before sound effects.
    const KVO_List_Sound* FindSoundForCueName(std::string_view a_cueName) const;
    const KVO_List_Sound* FindSoundForResourceName(std::string_view a_resourceName) const;
    const KVO_List_Particle* FindParticle(std::string_view a_key) const;
    const KVO_List_StageParam* FindStage(std::string_view a_gameType, int a_stageNum) const;
    const KVO_List_RankParam* FindRank(int a_rank) const;
    const KVO_List_MissionParam* FindMission(int a_id) const;

    std::vector<const KVO_List_Scenario*> GetScenarioList(int a_scenarioId, int a_groupId) const;
    /// The distinct scenario ids of a group, in order of first appearance.
    std::vector<int> GetScenarioGroup(int a_groupType) const;

    // The scenario group of the heroine's reaction in Indian poker.
    int GetIndianPokerCardReaction(int a_type, int a_cardNumber, float a_pokerFace) const;
    int GetIndianPokerForecast(int a_type, int a_cardNumber, float a_pokerFace) const;
    int GetIndianPokerForecast2(int a_type, int a_range, float a_pokerFace) const;

private:
    KVO_List_SystemParam m_systemParam;
    KVO_List_SoundSystem m_soundSystem;
    Rows<KVO_List_UserDataInventoryParam> m_inventory;
    Rows<KVO_List_FlagConditionParam> m_flagCondition;
    Rows<KVO_List_StageParam> m_stageParam;
    Rows<KVO_List_FreeBattleParam> m_freeBattleParam;
    Rows<KVO_List_RankParam> m_rankParam;
    Rows<KVO_List_Scenario> m_scenario;
    Rows<KVO_List_ScenarioConditionHome> m_scenarioConditionHome;
    Rows<KVO_List_ScenarioConditionTap> m_scenarioConditionTap;
    Rows<KVO_List_Sound> m_soundBGM;
    Rows<KVO_List_Sound> m_soundSE;
    Rows<KVO_List_Particle> m_particle;
    Rows<KVO_List_CostumeParam> m_costume;
    Rows<KVO_List_HairStyleParam> m_hairStyle;
    Rows<KVO_List_GrassParam> m_grass;
    Rows<KVO_List_SilhouetteParam> m_silhouette;
    Rows<KVO_List_PelmanismParam> m_pelmanism;
    Rows<KVO_List_FreeBattlePelmanismParam> m_freeBattlePelmanism;
    Rows<KVO_List_OthelloParam> m_othello;
    Rows<KVO_List_SpeedParam> m_speed;
    Rows<KVO_List_TicTacToeParam> m_tictactoe;
    Rows<KVO_List_ResultChocoChipParam> m_resultChocoChip;
    Rows<KVO_List_ResultRankParam> m_resultRank;
    Rows<KVO_List_IndianPokerNeoParam> m_indianPokerNeo;
    Rows<KVO_List_IndianPokerNeoCardReactionParam> m_indianPokerNeoCardReaction;
    Rows<KVO_List_IndianPokerNeoForecastParam> m_indianPokerNeoForecast;
    Rows<KVO_List_IndianPokerNeoForecast2Param> m_indianPokerNeoForecast2;
    Rows<KVO_List_GlobalStringParam> m_globalString;
    Rows<KVO_List_ProfileParam> m_profile;
    Rows<KVO_List_DivinationResultParam> m_divinationResult;
    Rows<KVO_List_DivinationStageParam> m_divinationStage;
    Rows<KVO_List_MissionParam> m_mission;
    Rows<KVO_List_CharaParam> m_chara;
    std::shared_ptr<const RZT_List_FacialParamData> m_facial;
    std::vector<int> m_patch_1_1_1_itemList;
};
