// The score, the ways in which a game ends, and the road from there to the result.
#include "battle/character/Chara.h"
#include "battle/character/CharaManager.h"
#include "battle/dialogue/BattleEventManager.h"
#include "battle/dialogue/ScenarioManager.h"
#include "battle/effects/LQM_FeelEffect.h"
#include "battle/scene/SorunaScene.h"
#include "battle/system/BattleCues.h"
#include "battle/system/LQM_TimeManager.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/LMQ_List_MainMenuParam.h"
#include "battle/tables/LMQ_List_StageParam.h"
#include "engine/animation/Animator.h"
#include "engine/services/Ranking.h"
#include "engine/text/Label.h"
#include "framework/adverts/KVO_VideoAds.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_Fade.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "framework/util/KVO_DateTime.h"
#include "ui/Shortcuts.h"

namespace LQM {
namespace {

using FlowState = State::GameState::State;

// Keeps the score, ends or rewinds a running battle, and leads on to the result or out of the
// game. FinishBattle, StageClear, GameSet and Retry act only while the current state's row is
// marked as a started game, and each moves the flow to another state. Stage progress and best
// scores are kept in the user data under keys built from the stage id. CoResultPopup and CoEndGame
// are coroutines that spread the slower steps over several frames.
constexpr int kStageLocked = 0;
constexpr int kStageOpen = 1;
constexpr int kStageWon = 4;
constexpr Vec2 kClearCloudOffset{0, 0.27f};
constexpr float kSepiaFadeSpeed = 0.5f;
constexpr float kEndGameFadeSeconds = 0.1f;
constexpr const char* kRankingScene = "Ranking";

// Stage 7 is stored under "STAGE_ITEM_7". Callers check the result for null.
KVO_List_UserDataInt* StageItem(int a_stageId) {
    return KVO_System::UserData()->GetInt("STAGE_ITEM_" + std::to_string(a_stageId));
}

void ShowNumber(Label* a_label, int a_number) {
    if (a_label) a_label->SetText(std::to_string(a_number));
}

/// The ranking scene's root bears its name.
bool IsRankingLoaded() {
    return std::ranges::count(TheWorld().Roots(), kRankingScene, &Node::Name) > 0;
}

}  // namespace

int OmbristSystem::Score() {
    return Instance() ? Instance()->m_score : 0;
}

// Points added while there is no instance are dropped.
void OmbristSystem::AddScore(int a_add) {
    OmbristSystem* self = Instance();
    if (!self) return;
    self->m_score += a_add;
    ShowNumber(self->m_scoreText, self->m_score);
    self->m_uiAnimator->SetTrigger("AddScore");
}

OmbristSystem::Chara* OmbristSystem::WinnerChara() {
    return *s_winnerChara;
}

OmbristSystem::Chara* OmbristSystem::LoserChara() {
    return *s_loserChara;
}

// Having no state object counts as not running.
bool OmbristSystem::IsGameRunning() {
    return State() && State()->Row().m_isGameStart;
}

// Any loser other than the player's character counts as a win for the player. The state changes
// before the winner and loser are stored, so code that runs inside ChangeState still sees the
// earlier pair.
void OmbristSystem::FinishBattle(Chara* a_loseChara) {
    if (!IsGameRunning()) return;
    State()->ChangeState("FinishBattle");
    Chara* player = CharaManager()->PlayerChara();
    const bool hasPlayerWon = a_loseChara != player;
    s_winnerChara = hasPlayerWon ? player : BattleEventManager()->EnemyChara();
    s_loserChara = a_loseChara;
    if (hasPlayerWon && StageParam()) Instance()->RecordStageWin(*StageParam());
}

void OmbristSystem::RecordStageWin(const LMQ_List_StageParam& a_stage) {
    if (KVO_List_UserDataInt* item = StageItem(a_stage.id)) item->SetValue(kStageWon);
    RecordBestScore(a_stage);
    const bool hasNext = a_stage.nextId != LMQ_List_StageParam::kNone;
    // Only Arcade stages unlock their successor, and only if it is still locked. A next stage
    // already at kStageWon stays at 4 instead of falling back to 1.
    if (hasNext && a_stage.gameMode == LMQ_List_GameModeDefine::Arcade) {
        KVO_List_UserDataInt* next = StageItem(a_stage.nextId);
        if (next && next->GetValue() == kStageLocked) next->SetValue(kStageOpen);
    }
    // Depends only on there being a next stage, whatever the game mode.
    if (m_nextStoryButton) m_nextStoryButton->SetActive(hasNext);
}

void OmbristSystem::RecordBestScore(const LMQ_List_StageParam& a_stage) {
    KVO_List_UserDataInt* best = KVO_System::UserData()->GetInt("STAGE_SCORE_" + std::to_string(a_stage.id));
    if (!best) return;
    // With 1200 saved and a score of 900, the record stays 1200 and the label shows 1200.
    best->SetValue(std::max(best->GetValue(), m_score));
    ShowNumber(m_resultHiScoreText, best->GetValue());
}

void OmbristSystem::StageClear() {
    if (!IsGameRunning()) return;
    State()->ChangeState(FlowState::Clear);
    CharaManager()->SetStateAll("Stop");
    SetWeatherFine(kClearCloudOffset);
}

void OmbristSystem::GameSet() {
    if (!IsGameRunning()) return;
    State()->ChangeState(FlowState::GameSet);
    CharaManager()->SetStateAll("Stop");
    CharaManager()->SetFacialAll(LMQ_List_ReactionSerifTypeDefine::FacialMiss, nullptr);
    const LMQ_List_StageParam* stage = StageParam();
    if (!stage) return;
    // The best score counts here too, though the stage is not marked as won.
    Instance()->RecordBestScore(*stage);
    if (stage->enabldSepia == 1) Instance()->SetEnableSepiaFilter(false, kSepiaFadeSpeed);
}

void OmbristSystem::Retry() {
    if (!IsGameRunning()) return;
    OmbristSystem* self = Instance();
    // Incremented before it is shown, so the first miss reads 1.
    ShowNumber(self->m_resultMissCountText, ++self->m_missCount);
    CharaManager()->EndMoveAll();
    State()->ChangeState(FlowState::Miss);
    CharaManager()->SetFacialAll(LMQ_List_ReactionSerifTypeDefine::FacialMiss, nullptr);
    ScenarioManager()->RollBack();
}

void OmbristSystem::OnResultPopup() {
    // The UI animation stands still until CoResultPopup sets the speed back to 1.
    m_uiAnimator->SetSpeed(0);
    StartTask(CoResultPopup());
}

Task OmbristSystem::CoResultPopup() {
    co_await KVO_System::VideoAds()->CoShowAd("video");
    if (const LMQ_List_MainMenuParam* menu = MainMenuParam()) {
        Ranking::Instance().Submit(menu->id, m_score, KVO_DateTime::UnixNow());
        TheWorld().LoadScene(kRankingScene, World::Load::OnTop);
    }
    // Waits at least one frame before looking for the ranking scene, then for as long as its root
    // exists. Without a menu row no scene is loaded here, so the wait normally ends after that one
    // frame.
    do {
        co_await NextFrame();
    } while (IsRankingLoaded());
    m_uiAnimator->SetSpeed(1);
    ShowBanner();
}

void OmbristSystem::OnButtonContinue() {
    ui::PlayCue("SE_ENTER");
    HQV::SorunaScene::GotoScene(HQV::SorunaScene::Type::Continue);
}

void OmbristSystem::OnButtonGameEnd() {
    ui::PlayCue("SE_ENTER");
    HQV::SorunaScene::GotoScene(HQV::SorunaScene::Type::Title);
}

// The state name is taken by value because the coroutine uses it after several suspensions, when a
// caller's string might be gone.
Task OmbristSystem::CoEndGame(std::string a_nextState) {
    SetEnableButtonAll(false);
    // The screen is black before balloons, particles and moves are stopped, so the clearing up is
    // not seen.
    co_await KVO_System::Fade()->CoBlackOut(kEndGameFadeSeconds);
    ApplyMusicCue("BGM_DEFAULT");
    InitBalloon();
    KVO_System::Particle()->StopAll();
    for (Chara* chara : m_charaManager->CharaArray()) {
        if (!chara) continue;
        if (LQM_FeelEffect* feel = chara->Feel()) feel->Stop();
        chara->EndMove(false);
    }
    // Assets go with their last user, which the end of this frame destroys.
    co_await EndOfFrame();
    // The first wait ends with the current frame and this one with the next, so the state changes
    // only after the destruction is done.
    co_await EndOfFrame();
    // Only a refused change turns input back on here. After a successful one this method does not
    // touch it again.
    if (!m_state->ChangeState(a_nextState)) SetEnableButtonAll(true);
    m_timeManager->RequestEndControlType(LQM_TimeManager::ControlType::PauseMenu);
    co_await KVO_System::Fade()->CoBlackIn(kEndGameFadeSeconds);
}

}  // namespace LQM
