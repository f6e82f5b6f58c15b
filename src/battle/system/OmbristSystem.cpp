/*
 * Builds the battle when its component is created, drives the flow on each update and hands out
 * the parts through accessors. OnCreate claims the instance, and Build makes the flow, the player
 * and the dialogue in a fixed order. Starting, continuing and choosing a mode pass through Enter,
 * which changes the flow's state and then starts the current stage's scenario and event. The
 * chosen stage is stored as a copy in a static, and the game mode and both ids are read from it.
 */
#include "battle/system/OmbristSystem.h"

#include "battle/character/Chara.h"
#include "battle/character/CharaManager.h"
#include "battle/dialogue/BattleEventManager.h"
#include "battle/dialogue/ScenarioManager.h"
#include "battle/effects/CameraPostEffect.h"
#include "battle/effects/CameraRadialBlur.h"
#include "battle/hud/UILifeGauge.h"
#include "battle/hud/UISpecialGauge.h"
#include "battle/menus/UICharaSelectMenu.h"
#include "battle/menus/UIMainMenu.h"
#include "battle/system/LQM_TimeManager.h"
#include "battle/tables/LMQ_List_MainMenuParam.h"
#include "battle/tables/LMQ_List_StageParam.h"
#include "battle/ui/UIMouseCursor.h"
#include "battle/ui/UISceneTitle.h"
#include "battle/visual/HsvUI.h"
#include "battle/waves/HQV_EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/BlurEffect.h"
#include "engine/input/PointerRouter.h"
#include "framework/adverts/KVO_VideoAds.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"

namespace LQM {

using FlowState = State::GameState::State;

RunStatic<Ref<OmbristSystem>> OmbristSystem::s_instance;
RunStatic<Ref<OmbristSystem::Chara>> OmbristSystem::s_winnerChara;
RunStatic<Ref<OmbristSystem::Chara>> OmbristSystem::s_loserChara;
RunStatic<std::shared_ptr<const LMQ_List_StageParam>> OmbristSystem::s_stageParam;
RunStatic<std::shared_ptr<const LMQ_List_MainMenuParam>> OmbristSystem::s_mainMenuParam;

OmbristSystem::OmbristSystem() = default;
OmbristSystem::~OmbristSystem() = default;

void OmbristSystem::OnCreate() {
    // The first hub stays in charge; a second one is left unbuilt.
    if (Instance()) return;
    s_instance = this;
    Init();
}

void OmbristSystem::Init() {
    Instance()->Build();
}

// The order matters to code that runs during the build, since an accessor gives null until the
// line that makes its part has run. The flow comes first; the scenario and event managers come
// after the player.
void OmbristSystem::Build() {
    m_state = std::make_unique<LQM::State::GameState>();
    m_state->Setup(m_gameStateData);
    SetupTime();
    m_uiBalloonLeftPool = MakeBalloonPool(m_balloonLeftPrefab);
    m_uiBalloonRightPool = MakeBalloonPool(m_balloonRightPrefab);
    m_uiMainMenu->Setup();
    CreatePlayer();
    m_scenarioManager = std::make_unique<LQM::ScenarioManager>();
    m_battleEventManager = std::make_unique<LQM::BattleEventManager>();
    m_enemyManager->Setup();
    SetupDatabase();
}

void OmbristSystem::CreatePlayer() {
    // The first node of the first player in the first set. With at(), a scene that lacks any of
    // the three fails here with an exception.
    const CharaSpawnTargetParamNode& places = m_charaSpawnTargetParam.at(0).m_players.at(0).m_nodes.at(0);
    // Stored before it creates the player, so CharaManager() already finds it while the character
    // is being made.
    m_charaManager = std::make_unique<LQM::CharaManager>();
    Chara* player = m_charaManager->CreateChara(0, 0, "DEFAULT", places.m_startPosition, places.m_homePosition,
                                                places.m_escapePosition, nullptr, true);
    m_lifeGauge1P->Setup(player);
    m_charaManager->Setup();
}

void OmbristSystem::OnUpdate() {
    if (m_state) {
        m_state->Update();
        // Cleared right after the flow has seen it, so one click cannot also carry the flow out of
        // the next state.
        m_isClickDisplay = false;
    }
    UpdateSpecialBack();
}

// Both ids come from the current stage, so the stage has to be set before this is called.
void OmbristSystem::Enter(FlowState a_state) {
    State()->ChangeState(a_state);
    ScenarioManager()->Start(ScenarioId());
    BattleEventManager()->Start(BattleEventId());
}

void OmbristSystem::StartState() {
    Enter(FlowState::Title);
}

void OmbristSystem::ContinueState() {
    Enter(FlowState::Ready);
}

void OmbristSystem::ModeSelect() {
    Enter(FlowState::StageSelectIn);
}

// Changes only the stored stage and leaves entering a state to the caller. From a stage whose
// nextId is 4, stage 4 becomes the current one; where nextId is kNone, the current stage stays.
bool OmbristSystem::NextStage() {
    const LMQ_List_StageParam* stage = StageParam();
    if (!stage || stage->nextId == LMQ_List_StageParam::kNone) return false;
    SetStage(FindStage(stage->nextId));
    return true;
}

// Null clears the choice, after which GameMode, ScenarioId and BattleEventId give their defaults.
void OmbristSystem::SetStage(const LMQ_List_StageParam* a_stage) {
    s_stageParam = a_stage ? std::make_shared<LMQ_List_StageParam>(*a_stage) : nullptr;
}

void OmbristSystem::ClearSharedDisplays() {
    // The services below are reached through the root, so without it the call does nothing.
    if (!KVO_System::Exists()) return;
    KVO_System::CameraMonoEffect()->Fade(0, kAtOnce);
    KVO_System::Sound()->StopSE("SE_RAIN");
    KVO_System::Sound()->SetPitchBGM(1);
    KVO_System::UISceneTitle()->Close();
    KVO_System::UIMouseCursor()->SetEnableDisplay(false);
    KVO_System::VideoAds()->HideBannerAd();
    // Turned back on so that a battle left while input was off does not leave the next scene
    // without it.
    PointerRouter::Shared().SetEnabled(true);
}

OmbristSystem* OmbristSystem::Instance() {
    return *s_instance;
}

// Null in two cases: there is no battle, or Build has not made the flow yet. The static accessors
// below follow the same pattern.
State::GameState* OmbristSystem::State() {
    return Instance() ? Instance()->m_state.get() : nullptr;
}

CharaManager* OmbristSystem::CharaManager() {
    return Instance() ? Instance()->m_charaManager.get() : nullptr;
}

ScenarioManager* OmbristSystem::ScenarioManager() {
    return Instance() ? Instance()->m_scenarioManager.get() : nullptr;
}

BattleEventManager* OmbristSystem::BattleEventManager() {
    return Instance() ? Instance()->m_battleEventManager.get() : nullptr;
}

Animator* OmbristSystem::UIAnimator() {
    return Instance() ? Instance()->m_uiAnimator.Ptr() : nullptr;
}

BlurEffect* OmbristSystem::Blur() {
    return Instance() ? Instance()->m_blur.Ptr() : nullptr;
}

CameraRadialBlur* OmbristSystem::CameraRadialBlur() {
    return Instance() ? Instance()->m_cameraRadialBlur.Ptr() : nullptr;
}

LQM_TimeManager* OmbristSystem::TimeManager() const {
    return m_timeManager;
}

HQV_EnemyManager* OmbristSystem::EnemyManager() const {
    return m_enemyManager;
}

UI::UICharaSelectMenu* OmbristSystem::CharaSelectMenu() const {
    return m_charaSelect;
}

UI::UIMainMenu* OmbristSystem::MainMenu() const {
    return m_uiMainMenu;
}

UISpecialGauge* OmbristSystem::SpecialGauge() const {
    return m_specialGauge;
}

HsvUI* OmbristSystem::SpecialBackHsvUI() const {
    return m_specialBackHsvUI;
}

// Null when no stage is chosen. Do not keep the pointer across SetStage or NextStage, which
// replace the copy it points to.
const LMQ_List_StageParam* OmbristSystem::StageParam() {
    return s_stageParam->get();
}

const LMQ_List_MainMenuParam* OmbristSystem::MainMenuParam() {
    return s_mainMenuParam->get();
}

// The stage's own mode. GameState::HudEndTarget reads gameMode from the menu row instead, so the
// two are separate values.
LMQ_List_GameModeDefine OmbristSystem::GameMode() {
    return StageParam() ? StageParam()->gameMode : LMQ_List_GameModeDefine::Story;
}

int OmbristSystem::ScenarioId() {
    return StageParam() ? StageParam()->scenarioId : 0;
}

int OmbristSystem::BattleEventId() {
    return StageParam() ? StageParam()->battleEventId : LMQ_List_StageParam::kNone;
}

}  // namespace LQM
