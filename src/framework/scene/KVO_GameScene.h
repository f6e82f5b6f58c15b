#pragma once

#include <string>

#include "framework/scene/KVO_Scene.h"

/// Base of the game scenes: the stage row, the game-menu button, the win counters and the game-over mark.
class KVO_GameScene : public KVO_Scene {
public:
    static void Describe(engine::Fields<KVO_GameScene>& a_fields);

    void OnCreate() override;
    engine::Task OnPreSetup() override;

    /// A table game names its game type, and is entered by a scene command; the runner is entered by the start flow.
    bool IsTableGame() const { return !m_stageGameType.empty(); }

    /// Every call counts towards the daily missions again.
    void Gameover();
    bool IsGameOver() const { return m_isGameOver; }

    void AddTotalGameCount() { ++m_totalGameCount; }
    void AddPlayerWinNum() { ++m_playerWinNum; }
    void AddEnemyWinNum() { ++m_enemyWinNum; }
    int TotalGameCount() const { return m_totalGameCount; }
    int PlayerWinNum() const { return m_playerWinNum; }
    int EnemyWinNum() const { return m_enemyWinNum; }

    /// Greys the header's game-menu button out, or lets it take taps again whenever no window or scene change is in
    /// its way.
    void SetEnableGameRuleButton(bool a_enabled);

protected:
    int m_totalGameCount = 0;
    int m_playerWinNum = 0;
    int m_enemyWinNum = 0;
    bool m_isGameOver = false;

private:
    void ChooseStageRow() const;

    std::string m_stageGameType;
    int m_debugStageNum = 0;
    bool m_debugHardMode = false;
    engine::Vec2 m_gameMenuButtonOffset{};
    std::string m_winningCondition;
};
