#pragma once

#include <string>

#include "battle/state/LQM_State.h"

namespace LQM::State {

/// What entering one state of the battle's flow does, and what leads out of it. An empty name leads nowhere.
struct GameStateDataParam {
    static void Describe(engine::Fields<GameStateDataParam>& a_fields);

    bool m_isEnableControl = false;  ///< The player may steer; each entry restarts the level.
    bool m_isInGame = false;
    bool m_isDisableAction = false;
    std::string m_uiTriggerName;
    std::string m_changeStateUIEnd;
    std::string m_changeStateUIEndStoryMode;
    std::string m_changeStateUIEndFreeMode;
    std::string m_changeStateUIEndBattleMode;
    std::string m_changeStateUIEndBattleWin;
    std::string m_changeStateUIEndBattleLose;
    std::string m_changeStateWaitTimeName;
    float m_charaStateWaitTimeValue = 0;
    std::string m_changeStateClickDisplay;
    std::string m_nextState;
    std::string m_backState;
    bool m_isOpenCharaSelectPopup = false;
    bool m_isGameStart = false;  ///< A game is running, and can be ended.
    bool m_isSubtitle = false;
    bool m_isRetry = false;
    std::string m_changeStateGameSet;
    bool m_isEnableBlur = false;
    bool m_isEnableUIButton = true;  ///< False leaves the input as it was.
    bool m_isEnableLifeGauge = false;
    std::string m_playBGM;
    std::string m_playSE;
    std::string m_sceneTitle;
    bool m_isDisableHead = false;
    bool m_isCheckFlagCondition = false;
    float m_timeScale = 1;
    bool m_isCheckLoserChara = false;  ///< The loser's death leads to `m_nextState`.
    bool m_isWinnerSerif = false;
    bool m_isEnableBanner = false;
};

using GameStateDataNode = LQM_StateDataNode<GameStateDataParam>;
using GameStateData = LQM_StateData<GameStateDataNode>;

}  // namespace LQM::State
