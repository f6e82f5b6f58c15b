#pragma once

#include <string>

#include "engine/core/Component.h"

class KVO_List_UserDataFlag;
struct KVO_List_FreeBattleParam;
struct KVO_List_StageParam;

/// The unsaved state of the current play, and the bookkeeping of the advert counter.
class KVO_LocalDataManager : public engine::Component {
public:
    enum class CheatClearType { NONE, BREAK, GAMEEND };

    /// The settings that the player chose for a free battle.
    struct FreeBattleParam {
        void Init();

        std::string m_gameType;
        const KVO_List_FreeBattleParam* m_param = nullptr;
        int m_level = 0;
        int m_winCount = 0;
        int m_loseCount = 0;
        bool m_isFirstTurn = false;
        bool m_isChangeTurn = false;
        int m_cardCountIndex = 0;
        int m_cardPositionIndex = 0;
        int m_cardExchange = 0;
        int m_boostLevel = 0;
        int m_fakeLevel = 0;
        int m_stamina = 0;
        int m_credit = 0;
        int m_exp = 0;
    };

    /// Null before the first start and in a free battle.
    const KVO_List_StageParam* CurrentStageParam() const { return m_currentStageParam; }
    /// Starts a play of the row, which may be null: takes its clear flag and forgets how the last play ended.
    void SetCurrentStageParam(const KVO_List_StageParam* a_row);
    /// The following stage of the same game type, or null when there is none or it is locked.
    const KVO_List_StageParam* GetNextStageParam() const;
    bool ProgressNextStageParam();
    /// Forgets everything about the play but its stage row.
    void ResetStageData();

    /// Null when the play books no clear, as in a free battle.
    KVO_List_UserDataFlag* StageClearFlag() const { return m_isFreeBattle ? nullptr : m_stageClearFlag; }
    void SetStageClearFlag(KVO_List_UserDataFlag* a_flag) { m_stageClearFlag = a_flag; }
    bool IsInitialStageClear() const { return m_isInitialStageClear; }
    void SetInitialStageClear(bool a_isInitial) { m_isInitialStageClear = a_isInitial; }
    CheatClearType GetCheatClearType() const { return m_cheatClearType; }
    void SetCheatClear(CheatClearType a_type) { m_cheatClearType = a_type; }
    bool IsHonkiSwitch() const { return m_isHonkiSwitch; }
    void SetHonkiSwitch(bool a_isOn) { m_isHonkiSwitch = a_isOn; }
    bool IsMission() const { return m_isMission; }
    void SetMissionFlag(bool a_isMission) { m_isMission = a_isMission; }
    bool IsFreeBattle() const { return m_isFreeBattle; }
    void SetFreeBattle(bool a_isFreeBattle) { m_isFreeBattle = a_isFreeBattle; }
    FreeBattleParam& FreeBattle() { return m_freeBattleParam; }

    void AddADCounter(int a_count);
    void SubADCounter(int a_count = 1);
    void ResetADCounter();
    /// Whether an advert is due.
    bool CheckADCounter() const;

private:
    FreeBattleParam m_freeBattleParam;
    KVO_List_UserDataFlag* m_stageClearFlag = nullptr;
    bool m_isInitialStageClear = false;
    CheatClearType m_cheatClearType = CheatClearType::NONE;
    bool m_isHonkiSwitch = false;
    const KVO_List_StageParam* m_currentStageParam = nullptr;
    bool m_isFreeBattle = false;
    bool m_isMission = false;
};
