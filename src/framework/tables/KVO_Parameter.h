/*
 * Holds the design tables behind one object, filling each from its file the first time its
 * accessor is called. An accessor goes through a private Lazy, which keeps a table name, a loader
 * function and the loaded value; later calls hand back the same value. The named lookups return
 * pointers to rows, numbers or texts, so callers need not walk the tables themselves. The object
 * is used through const references, while the cached values change behind them. References and
 * pointers taken from it last no longer than the object itself.
 */
#pragma once

#include <memory>
#include <optional>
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

// A forward declaration is enough here because std::shared_ptr fixes its deleter when the pointer
// is made, so this header never needs the full type. Code that reads the facial data's members
// must include its definition.
struct RZT_List_FacialParamData;

/// The read-only design tables. Each is the file `assets/tables/**/<accessor name>.yaml`.
/// Rows keep their addresses for the whole run; a lookup that finds nothing gives null, an empty text or -1.
class KVO_Parameter {
public:
    // LoadRows<Row> has exactly the signature that Lazy<Rows<Row>> wants for its loader, so an
    // ordinary table can use it without a wrapper.
    template <class Row>
    using Rows = std::vector<Row>;

    /// This run's tables. Each is read when it is first asked for, so that a launch reads only what its first scene
    /// needs; a fault in a table's files ends the run there, as it would have at the launch.
    static const KVO_Parameter& Shared();

    // Lazy has no default constructor, so the constructor must give each table member its name and
    // its loader. An object built here has caches of its own: its rows lie at other addresses than
    // those of Shared().
    KVO_Parameter();
    /// Reads every table now, as the asset check needs.
    void LoadAll() const;

    // This table and SoundSystem are single records, not lists of rows, so there is nothing to
    // search or index.
    const KVO_List_SystemParam& SystemParam() const { return m_systemParam.Get(); }
    const KVO_List_SoundSystem& SoundSystem() const { return m_soundSystem.Get(); }
    // Bind the result to a reference. Writing `auto rows = Inventory()` copies the whole vector,
    // and pointers into that copy die with it.
    const Rows<KVO_List_UserDataInventoryParam>& Inventory() const { return m_inventory.Get(); }
    const Rows<KVO_List_FlagConditionParam>& FlagCondition() const { return m_flagCondition.Get(); }
    const Rows<KVO_List_StageParam>& Stage() const { return m_stageParam.Get(); }
    const Rows<KVO_List_FreeBattleParam>& FreeBattle() const { return m_freeBattleParam.Get(); }
    const Rows<KVO_List_RankParam>& Rank() const { return m_rankParam.Get(); }
    const Rows<KVO_List_Scenario>& Scenario() const { return m_scenario.Get(); }
    const Rows<KVO_List_ScenarioConditionHome>& ScenarioConditionHome() const { return m_scenarioConditionHome.Get(); }
    const Rows<KVO_List_ScenarioConditionTap>& ScenarioConditionTap() const { return m_scenarioConditionTap.Get(); }
    const Rows<KVO_List_Sound>& SoundBGM() const { return m_soundBGM.Get(); }
    const Rows<KVO_List_Sound>& SoundSE() const { return m_soundSE.Get(); }
    const Rows<KVO_List_Particle>& Particle() const { return m_particle.Get(); }
    const Rows<KVO_List_CostumeParam>& Costume() const { return m_costume.Get(); }
    const Rows<KVO_List_HairStyleParam>& HairStyle() const { return m_hairStyle.Get(); }
    const Rows<KVO_List_GrassParam>& Grass() const { return m_grass.Get(); }
    const Rows<KVO_List_SilhouetteParam>& Silhouette() const { return m_silhouette.Get(); }
    const Rows<KVO_List_PelmanismParam>& Pelmanism() const { return m_pelmanism.Get(); }
    const Rows<KVO_List_FreeBattlePelmanismParam>& FreeBattlePelmanism() const { return m_freeBattlePelmanism.Get(); }
    const Rows<KVO_List_OthelloParam>& Othello() const { return m_othello.Get(); }
    const Rows<KVO_List_SpeedParam>& Speed() const { return m_speed.Get(); }
    const Rows<KVO_List_TicTacToeParam>& TicTacToe() const { return m_tictactoe.Get(); }
    const Rows<KVO_List_ResultChocoChipParam>& ResultChocoChip() const { return m_resultChocoChip.Get(); }
    const Rows<KVO_List_ResultRankParam>& ResultRank() const { return m_resultRank.Get(); }
    const Rows<KVO_List_IndianPokerNeoParam>& IndianPokerNeo() const { return m_indianPokerNeo.Get(); }
    const Rows<KVO_List_IndianPokerNeoCardReactionParam>& IndianPokerNeoCardReaction() const {
        return m_indianPokerNeoCardReaction.Get();
    }
    const Rows<KVO_List_IndianPokerNeoForecastParam>& IndianPokerNeoForecast() const {
        return m_indianPokerNeoForecast.Get();
    }
    const Rows<KVO_List_IndianPokerNeoForecast2Param>& IndianPokerNeoForecast2() const {
        return m_indianPokerNeoForecast2.Get();
    }
    const Rows<KVO_List_GlobalStringParam>& GlobalString() const { return m_globalString.Get(); }
    const Rows<KVO_List_ProfileParam>& Profile() const { return m_profile.Get(); }
    const Rows<KVO_List_DivinationResultParam>& DivinationResult() const { return m_divinationResult.Get(); }
    const Rows<KVO_List_DivinationStageParam>& DivinationStage() const { return m_divinationStage.Get(); }
    const Rows<KVO_List_MissionParam>& Mission() const { return m_mission.Get(); }
    const Rows<KVO_List_CharaParam>& Chara() const { return m_chara.Get(); }
    // The cached value is itself a shared_ptr, so this dereferences once more than the other
    // accessors do. The loader must therefore return a non-null pointer.
    const RZT_List_FacialParamData& Facial() const { return *m_facial.Get(); }
    const std::vector<int>& Patch_1_1_1_ItemList() const { return m_patch_1_1_1_itemList.Get(); }

    // Returns a string of the caller's own, so unlike the row pointers below it does not depend on
    // this object's lifetime.
    std::string GetGlobalString(std::string_view a_name) const;
    /// Music cues come before sound effects.
    const KVO_List_Sound* FindSoundForCueName(std::string_view a_cueName) const;
    // Like the other Find lookups, this can return null, so test the result before reading a
    // member.
    const KVO_List_Sound* FindSoundForResourceName(std::string_view a_resourceName) const;
    const KVO_List_Particle* FindParticle(std::string_view a_key) const;
    const KVO_List_StageParam* FindStage(std::string_view a_gameType, int a_stageNum) const;
    const KVO_List_RankParam* FindRank(int a_rank) const;
    const KVO_List_MissionParam* FindMission(int a_id) const;

    // The vector belongs to the caller, but its elements point to rows that the caller does not
    // own and must not delete.
    std::vector<const KVO_List_Scenario*> GetScenarioList(int a_scenarioId, int a_groupId) const;
    /// The distinct scenario ids of a group, in order of first appearance.
    std::vector<int> GetScenarioGroup(int a_groupType) const;

    // The scenario group of the heroine's reaction in Indian poker.
    int GetIndianPokerCardReaction(int a_type, int a_cardNumber, float a_pokerFace) const;
    int GetIndianPokerForecast(int a_type, int a_cardNumber, float a_pokerFace) const;
    // Takes a range where the two lookups above take a card number. For all three, -1 means that
    // no row fitted and must be tested for before the result is used as a scenario group.
    int GetIndianPokerForecast2(int a_type, int a_range, float a_pokerFace) const;

private:
    /// A table that is read on first use. Once read, its rows keep their addresses.
    template <class T>
    class Lazy {
    public:
        using Loader = T (*)(std::string_view);

        // Only the view is kept, not the characters, so the table name must outlive this object; a
        // string literal does. Nothing is read at construction.
        Lazy(std::string_view a_table, Loader a_load) : m_table(a_table), m_load(a_load) {}

        const T& Get() const {
            // The loader finishes before emplace stores anything. If it throws, m_value stays
            // empty and the next Get tries the load again. No lock guards this step, so first
            // calls from several threads need ordering from outside.
            if (!m_value) m_value.emplace(m_load(m_table));
            return *m_value;
        }

    private:
        std::string_view m_table;
        Loader m_load;
        // Mutable because Get is const yet fills it. An empty optional means "not read yet", which
        // differs from a table with no rows: that one is a filled optional holding an empty
        // vector, so it is not read again.
        mutable std::optional<T> m_value;
    };

    Lazy<KVO_List_SystemParam> m_systemParam;
    Lazy<KVO_List_SoundSystem> m_soundSystem;
    Lazy<Rows<KVO_List_UserDataInventoryParam>> m_inventory;
    Lazy<Rows<KVO_List_FlagConditionParam>> m_flagCondition;
    Lazy<Rows<KVO_List_StageParam>> m_stageParam;
    Lazy<Rows<KVO_List_FreeBattleParam>> m_freeBattleParam;
    Lazy<Rows<KVO_List_RankParam>> m_rankParam;
    Lazy<Rows<KVO_List_Scenario>> m_scenario;
    Lazy<Rows<KVO_List_ScenarioConditionHome>> m_scenarioConditionHome;
    Lazy<Rows<KVO_List_ScenarioConditionTap>> m_scenarioConditionTap;
    // Music and effects share one row type and differ only in which member holds them, so a mix-up
    // of the two would still compile.
    Lazy<Rows<KVO_List_Sound>> m_soundBGM;
    Lazy<Rows<KVO_List_Sound>> m_soundSE;
    Lazy<Rows<KVO_List_Particle>> m_particle;
    Lazy<Rows<KVO_List_CostumeParam>> m_costume;
    Lazy<Rows<KVO_List_HairStyleParam>> m_hairStyle;
    Lazy<Rows<KVO_List_GrassParam>> m_grass;
    Lazy<Rows<KVO_List_SilhouetteParam>> m_silhouette;
    Lazy<Rows<KVO_List_PelmanismParam>> m_pelmanism;
    Lazy<Rows<KVO_List_FreeBattlePelmanismParam>> m_freeBattlePelmanism;
    Lazy<Rows<KVO_List_OthelloParam>> m_othello;
    Lazy<Rows<KVO_List_SpeedParam>> m_speed;
    Lazy<Rows<KVO_List_TicTacToeParam>> m_tictactoe;
    Lazy<Rows<KVO_List_ResultChocoChipParam>> m_resultChocoChip;
    Lazy<Rows<KVO_List_ResultRankParam>> m_resultRank;
    Lazy<Rows<KVO_List_IndianPokerNeoParam>> m_indianPokerNeo;
    Lazy<Rows<KVO_List_IndianPokerNeoCardReactionParam>> m_indianPokerNeoCardReaction;
    Lazy<Rows<KVO_List_IndianPokerNeoForecastParam>> m_indianPokerNeoForecast;
    Lazy<Rows<KVO_List_IndianPokerNeoForecast2Param>> m_indianPokerNeoForecast2;
    Lazy<Rows<KVO_List_GlobalStringParam>> m_globalString;
    Lazy<Rows<KVO_List_ProfileParam>> m_profile;
    Lazy<Rows<KVO_List_DivinationResultParam>> m_divinationResult;
    Lazy<Rows<KVO_List_DivinationStageParam>> m_divinationStage;
    Lazy<Rows<KVO_List_MissionParam>> m_mission;
    Lazy<Rows<KVO_List_CharaParam>> m_chara;
    Lazy<std::shared_ptr<const RZT_List_FacialParamData>> m_facial;
    Lazy<std::vector<int>> m_patch_1_1_1_itemList;
};
