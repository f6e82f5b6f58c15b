/*
 * Settles which stage row a game scene plays, shows the header's game-menu button and counts
 * finished games towards the daily missions. The row is chosen on creation and kept in the local
 * data, where it outlives the scene. The button is set up later, in the hook that KVO_Scene runs
 * before its fade-in.
 */
#include "framework/scene/KVO_GameScene.h"

#include <algorithm>

#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_List_StageParam.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"

using namespace engine;

void KVO_GameScene::Describe(Fields<KVO_GameScene>& a_fields) {
    a_fields.Inherit<KVO_Scene>();
    a_fields.Add("m_stageGameType", &KVO_GameScene::m_stageGameType);
    a_fields.Add("m_debugStageNum", &KVO_GameScene::m_debugStageNum);
    a_fields.Add("m_debugHardMode", &KVO_GameScene::m_debugHardMode);
    a_fields.Add("m_gameMenuButtonOffset", &KVO_GameScene::m_gameMenuButtonOffset);
    a_fields.Add("m_winningCondition", &KVO_GameScene::m_winningCondition);
}

void KVO_GameScene::OnCreate() {
    KVO_Scene::OnCreate();
    ChooseStageRow();
}

/// The current row outlives its play, so a row of another game must never be taken over.
void KVO_GameScene::ChooseStageRow() const {
    KVO_LocalDataManager* play = KVO_System::LocalData();
    const KVO_List_StageParam* current = play->CurrentStageParam();
    if (current && current->IsRunnerStage()) {
        // The runner keeps the row it was started with; only a table game goes on to replace it.
        if (!IsTableGame()) return;
        // Serious mode was chosen for that run alone.
        play->SetHonkiSwitch(false);
    }

    const auto& rows = KVO_System::Parameter()->Stage();
    const auto row = std::ranges::find_if(rows, [this](const KVO_List_StageParam& a_row) {
        const bool isOfThisGame = IsTableGame() ? a_row.m_gametype == m_stageGameType : a_row.IsRunnerStage();
        return isOfThisGame && a_row.m_stagenum == m_debugStageNum;
    });
    // The first matching row wins, and with no match the current row becomes null. The pointer
    // leads into the table itself, so the rows must stay in place while it is in use.
    play->SetCurrentStageParam(row == rows.end() ? nullptr : &*row);
}

// KVO_Scene::ConfigureHeader has just hidden this button, so it can only be shown from here on,
// still under the black.
Task KVO_GameScene::OnPreSetup() {
    KVO_UIHeader* header = KVO_System::UICommon()->Header();
    Node* menuButton = header->UIGameMenuButton()->GetNode();
    menuButton->SetLocalPosition({m_gameMenuButtonOffset, 0});
    menuButton->SetActive(true);
    // The last game may have been left while its button was greyed out.
    SetEnableGameRuleButton(true);
    header->Open();
    return {};
}

void KVO_GameScene::SetEnableGameRuleButton(bool a_enabled) {
    KVO_System::UICommon()->Header()->SetGameMenuEnabled(a_enabled);
}

void KVO_GameScene::Gameover() {
    constexpr int kHighLevel = 7;
    constexpr int kTopLevel = 8;
    using enum KVO_Define_MissionType;

    m_isGameOver = true;
    KVO_UserDataManager* saved = KVO_System::UserData();
    KVO_LocalDataManager* play = KVO_System::LocalData();
    saved->AddDailyMissionCount(Total_GameCount, 1);
    if (play->IsHonkiSwitch()) saved->AddDailyMissionCount(HonkiSwitch_On, 1);
    // Outside a free battle only the counts above apply.
    if (!play->IsFreeBattle()) return;
    saved->AddDailyMissionCount(FreeBattle_Count, 1);
    // The level counts add up: level 8 raises FreeBattle_Count, FreeBattle_Count7 and
    // FreeBattle_Count8, level 7 the first two, and level 6 only the first.
    if (play->FreeBattle().m_level >= kHighLevel) saved->AddDailyMissionCount(FreeBattle_Count7, 1);
    if (play->FreeBattle().m_level == kTopLevel) saved->AddDailyMissionCount(FreeBattle_Count8, 1);
}
