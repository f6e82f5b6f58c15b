/*
 * Binds the data keys of a flow row to the fields that GameState reads. The keys are what the
 * state lists are written in, so renaming one here means renaming it in the data too. No field is
 * marked as required, unlike a state's name in LQM_StateDataNode.
 */
#include "battle/system/GameStateData.h"

namespace LQM::State {

void GameStateDataParam::Describe(Fields<GameStateDataParam>& a_fields) {
    using Row = GameStateDataParam;
    a_fields.Add("m_isEnableControl", &Row::m_isEnableControl);
    a_fields.Add("m_isInGame", &Row::m_isInGame);
    a_fields.Add("m_isDisableAction", &Row::m_isDisableAction);
    a_fields.Add("m_uiTriggerName", &Row::m_uiTriggerName);
    // Wins in every game mode; the names for the single modes are looked at only when this one is
    // empty.
    a_fields.Add("m_changeStateUIEnd", &Row::m_changeStateUIEnd);
    a_fields.Add("m_changeStateUIEndStoryMode", &Row::m_changeStateUIEndStoryMode);
    a_fields.Add("m_changeStateUIEndFreeMode", &Row::m_changeStateUIEndFreeMode);
    // The fallback for arcade mode, used when the win or lose name that fits the outcome is empty
    // or no loser is known.
    a_fields.Add("m_changeStateUIEndBattleMode", &Row::m_changeStateUIEndBattleMode);
    a_fields.Add("m_changeStateUIEndBattleWin", &Row::m_changeStateUIEndBattleWin);
    a_fields.Add("m_changeStateUIEndBattleLose", &Row::m_changeStateUIEndBattleLose);
    // Works as a pair with the time below: while the name is empty, the time is not compared.
    a_fields.Add("m_changeStateWaitTimeName", &Row::m_changeStateWaitTimeName);
    a_fields.Add("m_charaStateWaitTimeValue", &Row::m_charaStateWaitTimeValue);
    // Tried before the wait time, so the click wins when both hold in the same update.
    a_fields.Add("m_changeStateClickDisplay", &Row::m_changeStateClickDisplay);
    a_fields.Add("m_nextState", &Row::m_nextState);
    a_fields.Add("m_backState", &Row::m_backState);
    a_fields.Add("m_isOpenCharaSelectPopup", &Row::m_isOpenCharaSelectPopup);
    a_fields.Add("m_isGameStart", &Row::m_isGameStart);
    a_fields.Add("m_isSubtitle", &Row::m_isSubtitle);
    a_fields.Add("m_isRetry", &Row::m_isRetry);
    a_fields.Add("m_changeStateGameSet", &Row::m_changeStateGameSet);
    a_fields.Add("m_isEnableBlur", &Row::m_isEnableBlur);
    a_fields.Add("m_isEnableUIButton", &Row::m_isEnableUIButton);
    a_fields.Add("m_isEnableLifeGauge", &Row::m_isEnableLifeGauge);
    a_fields.Add("m_playBGM", &Row::m_playBGM);
    // The music field above has no such mark; it may also hold BGM_STOP, which is not a key.
    a_fields.Add("m_playSE", &Row::m_playSE).Names("cue");
    a_fields.Add("m_sceneTitle", &Row::m_sceneTitle).Names("text");
    a_fields.Add("m_isDisableHead", &Row::m_isDisableHead);
    a_fields.Add("m_isCheckFlagCondition", &Row::m_isCheckFlagCondition);
    // Set again at each entry, so a slowed state does not slow the one after it.
    a_fields.Add("m_timeScale", &Row::m_timeScale);
    a_fields.Add("m_isCheckLoserChara", &Row::m_isCheckLoserChara);
    a_fields.Add("m_isWinnerSerif", &Row::m_isWinnerSerif);
    a_fields.Add("m_isEnableBanner", &Row::m_isEnableBanner);
}

}  // namespace LQM::State
