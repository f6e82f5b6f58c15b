/*
 * Holds what the current play needs to know about its stage and looks up its flags and the advert
 * counter in the saved user data. SetCurrentStageParam starts a play, and ProgressNextStageParam
 * does so for the following stage if GetNextStageParam finds it open. The counter lives in the
 * user data, so it is saved with it.
 */
#include "framework/userdata/KVO_LocalDataManager.h"

#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_UserDataManager.h"

namespace {

KVO_List_UserDataInt& AdvertCounter() {
    return *KVO_System::UserData()->GetInt("PRM_INT_ADCOUNTER");
}

}  // namespace

void KVO_LocalDataManager::FreeBattleParam::Init() {
    *this = {};
    m_level = 1;
    m_winCount = 2;
    m_loseCount = 2;
    m_isFirstTurn = true;
}

void KVO_LocalDataManager::SetCurrentStageParam(const KVO_List_StageParam* a_row) {
    m_stageClearFlag = a_row ? KVO_System::UserData()->GetFlag(a_row->ClearFlagName()) : nullptr;
    m_isInitialStageClear = false;
    m_cheatClearType = CheatClearType::NONE;
    m_currentStageParam = a_row;
}

const KVO_List_StageParam* KVO_LocalDataManager::GetNextStageParam() const {
    if (!m_currentStageParam) return nullptr;
    const KVO_List_StageParam* next =
        KVO_Parameter::Shared().FindStage(m_currentStageParam->m_gametype, m_currentStageParam->m_stagenum + 1);
    // A row without a clear flag key is open without a check of its unlock value.
    if (!next || next->m_clearFlagKey.empty()) return next;
    return KVO_System::UserData()->GetIntValue(next->UnlockFlagName()) != 0 ? next : nullptr;
}

bool KVO_LocalDataManager::ProgressNextStageParam() {
    const KVO_List_StageParam* next = GetNextStageParam();
    // With no next stage, the current row and its state stay as they are.
    if (next) SetCurrentStageParam(next);
    return next != nullptr;
}

void KVO_LocalDataManager::ResetStageData() {
    m_stageClearFlag = nullptr;
    m_isInitialStageClear = false;
    m_cheatClearType = CheatClearType::NONE;
    m_isHonkiSwitch = false;
    m_isFreeBattle = false;
    m_isMission = false;
    m_freeBattleParam.Init();
}

void KVO_LocalDataManager::AddADCounter(int a_count) {
    AdvertCounter().AddValue(a_count);
}

void KVO_LocalDataManager::SubADCounter(int a_count) {
    // Widened before the minus, since the lowest int has no positive counterpart in an int.
    AdvertCounter().AddValue(-std::int64_t{a_count});
}

void KVO_LocalDataManager::ResetADCounter() {
    AdvertCounter().SetValue(0);
}

bool KVO_LocalDataManager::CheckADCounter() const {
    return AdvertCounter().GetValue() >= KVO_Parameter::Shared().SystemParam().displayAdGameCount;
}
