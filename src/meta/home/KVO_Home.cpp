/*
 * Sets up the home screen and keeps it current. OnPreSetup loads the saved runner, binds the
 * buttons and fills in the records, and OnPostSetup starts the pose loop. OnUpdate then follows
 * the pop-ups, the play time and a pending request for the character chooser. Static flags carry
 * requests across scene changes. The record view and the pose loop take turns with the runner, so
 * opening one stops the other.
 */
#include "meta/home/KVO_Home.h"

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "framework/adverts/KVO_Advertise.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/effects/KVO_SystemFilter.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "meta/heroine/KVO_Chara.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"
#include "ui/talk/KVO_UIBalloon.h"
#include "ui/windows/KVO_UICharaChangePopup.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"

namespace {

constexpr float kClosedRecordAlpha = 0.5f;

// The task is started on the advert object, and the callback captures only that object, so neither
// refers to the home scene.
void LoadBanner(KVO_AdMob* a_adverts) {
    if (a_adverts->IsLoadedBanner()) return;
    a_adverts->StartTask(a_adverts->CoLoadBanner([a_adverts] { a_adverts->DestroyBanner(); }));
}

}  // namespace

void KVO_Home::CharaMessageNode::Describe(Fields<CharaMessageNode>& a_fields) {
    a_fields.Add("m_textKeyPrefix", &CharaMessageNode::m_textKeyPrefix);
    a_fields.Add("m_charaPose", &CharaMessageNode::m_charaPose).Required();
    a_fields.Add("m_charaPoseRecord", &CharaMessageNode::m_charaPoseRecord).Required();
}

void KVO_Home::Describe(Fields<KVO_Home>& a_fields) {
    a_fields.Inherit<KVO_Scene>();
    a_fields.Add("m_footer", &KVO_Home::m_footer).Required();
    a_fields.Add("m_uiButtonTutorial", &KVO_Home::m_uiButtonTutorial).Required();
    a_fields.Add("m_uiButtonNormal", &KVO_Home::m_uiButtonNormal).Required();
    a_fields.Add("m_uiButtonHard", &KVO_Home::m_uiButtonHard).Required();
    a_fields.Add("m_uiButtonTutorialToggleOn", &KVO_Home::m_uiButtonTutorialToggleOn);
    a_fields.Add("m_uiButtonTutorialToggleOff", &KVO_Home::m_uiButtonTutorialToggleOff);
    a_fields.Add("m_uiButtonNormalToggleOn", &KVO_Home::m_uiButtonNormalToggleOn);
    a_fields.Add("m_uiButtonNormalToggleOff", &KVO_Home::m_uiButtonNormalToggleOff);
    a_fields.Add("m_uiButtonHardToggleOn", &KVO_Home::m_uiButtonHardToggleOn);
    a_fields.Add("m_uiButtonHardToggleOff", &KVO_Home::m_uiButtonHardToggleOff);
    a_fields.Add("m_uiButtonShare", &KVO_Home::m_uiButtonShare).Required();
    a_fields.Add("m_uiButtonRecord", &KVO_Home::m_uiButtonRecord).Required();
    a_fields.Add("m_uiButtonCharaChange", &KVO_Home::m_uiButtonCharaChange).Required();
    a_fields.Add("m_uiRecordAnimator", &KVO_Home::m_uiRecordAnimator).Required();
    a_fields.Add("m_uiButtonRecordAlpha", &KVO_Home::m_uiButtonRecordAlpha).Required();
    a_fields.Add("m_uiPlayTimeLabel", &KVO_Home::m_uiPlayTimeLabel).Required();
    a_fields.Add("m_uiClearCountLabel", &KVO_Home::m_uiClearCountLabel).Required();
    a_fields.Add("m_uiMoveLengthLabel", &KVO_Home::m_uiMoveLengthLabel).Required();
    a_fields.Add("m_uiStarCountLabel", &KVO_Home::m_uiStarCountLabel).Required();
    a_fields.Add("m_uiRainbowCountLabel", &KVO_Home::m_uiRainbowCountLabel).Required();
    a_fields.Add("m_uiSuccessAttackLabel", &KVO_Home::m_uiSuccessAttackLabel).Required();
    a_fields.Add("m_charaTargetPoint", &KVO_Home::m_charaTargetPoint).Required();
    a_fields.Add("m_charaMessageTable", &KVO_Home::m_charaMessageTable).Required();
    a_fields.Add("m_poseTimeMin", &KVO_Home::m_poseTimeMin);
    a_fields.Add("m_poseTimeMax", &KVO_Home::m_poseTimeMax);
}

void KVO_Home::GotoScene(bool a_isFromResult) {
    // The flag is static so that it reaches the home scene that is loaded next. OnPostSetup clears
    // it.
    s_isFromResult = a_isFromResult;
    KVO_System::SceneManager()->GotoScene(Scene::Home);
}

Task KVO_Home::OnPreSetup() {
    const int saved = KVO_System::UserData()->GetInt("PRM_INT_CHARA_INDEX")->GetValue();
    // The saved number is an index into the message table. One outside it falls back to the first
    // runner: with four entries, 4 or -1 becomes 0.
    const int charaId = saved >= 0 && saved < std::ssize(m_charaMessageTable) ? saved : 0;
    // The buttons are bound only after this wait, because OnButtonRecord uses m_chara as soon as
    // it is pressed.
    co_await CoLoadChara(charaId);
    BindButtons();
    KVO_System::UICommon()->CollisionBlock()->SetActive(true);
    KVO_System::UICommon()->Header()->Invisible();
    RaiseFooter();
    ToggleButtonOff();
    LoadBanner(KVO_System::Ad()->Admob());
    FillRecords();
    ChooseCharaMessages(charaId);
}

Task KVO_Home::OnPostSetup() {
    KVO_System::GlobalCommand()->CheckFlagCondition();
    ResumeStageSelect();
    m_poseRoutine = StartTask(CoUpdatePose());
    // Cleared last, so that the steps above can still read it, and it counts for one visit only.
    s_isFromResult = false;
    return {};
}

Task KVO_Home::CoEnd() {
    // RaiseFooter moved the footer under the system UI root, so it is destroyed here by hand.
    // Setting it to null also keeps OnUpdate from switching the dimming on again.
    m_footer->Destroy();
    m_footer = nullptr;
    // The dimming outlives the scene, and a pop-up may still be open.
    KVO_System::SystemFilter()->Deactivate();
    return {};
}

void KVO_Home::OnUpdate() {
    if (!IsSetup()) return;
    // The run buttons stay lit only while input is blocked. Once the block is gone, their lights
    // are put out.
    if (!KVO_System::UICommon()->CollisionBlock()->IsActive()) ToggleButtonOff();
    // The dimming is set anew in each update from the state of the two pop-ups, so opening or
    // closing one needs no call of its own.
    if (m_footer && IsPopupOpen()) {
        KVO_System::SystemFilter()->Activate();
    } else if (m_footer) {
        KVO_System::SystemFilter()->Deactivate();
    }
    m_uiPlayTimeLabel->SetText(KVO_System::UserData()->GetPlayTimeText());
    RetellMonologue();
    // Reads and clears the request in one step, so that it opens the chooser once. A request made
    // during setup waits, because of the early return above.
    if (std::exchange(*s_isCharaChange, false)) {
        // The start flow kept the screen blocked until now. The chooser blocks it again as its own, in this same
        // frame, so that closing it frees the screen.
        KVO_System::UICommon()->CollisionBlock()->SetActive(false);
        StartTask(OnButtonCharaChange(AutoSelectType::CheckMark));
    }
}

bool KVO_Home::IsPopupOpen() {
    return KVO_System::UICommon()->CommonPopup()->IsOpen() || KVO_System::UICommon()->CharaChangePopup()->IsOpen();
}

// The callbacks hold a plain pointer to this scene, so they must not be called once it is gone.
void KVO_Home::BindButtons() {
    m_uiButtonTutorial->SetClickCallback([this] { return OnButtonTutorial(); });
    m_uiButtonNormal->SetClickCallback([this] { return OnButtonNormal(); });
    m_uiButtonHard->SetClickCallback([this] { return OnButtonHard(); });
    m_uiButtonShare->SetClickCallback([this] { return OnButtonShare(); });
    m_uiButtonRecord->SetClickCallback([this] { return OnButtonRecord(); });
    m_uiButtonCharaChange->SetClickCallback([this] { return OnButtonCharaChange(AutoSelectType::CheckMark); });
}

// Above the input block, the run buttons go on working as tabs of the open stage list.
void KVO_Home::RaiseFooter() {
    SetLayerHierarchy(m_footer, "SystemUI");
    m_footer->SetParent(KVO_System::SystemUIRoot());
    m_footer->SetActive(false);
    // The footer ends up active whatever its state was before, after being switched off and on
    // under its new parent.
    m_footer->SetActive(true);
}

// These totals are written once per visit. The play time is left out because OnUpdate rewrites it
// as it runs.
void KVO_Home::FillRecords() {
    const KVO_UserDataManager* saved = KVO_System::UserData();
    m_uiClearCountLabel->SetText(std::to_string(saved->GetClearCount()));
    m_uiMoveLengthLabel->SetText(saved->GetMoveLengthText());
    m_uiStarCountLabel->SetText(std::to_string(saved->GetStarCount()));
    m_uiRainbowCountLabel->SetText(std::to_string(saved->GetRainbowStarCount()));
    m_uiSuccessAttackLabel->SetText(saved->GetSuccessAttackText());
}

// The steps wait for one another, so Share is called only after the wait for the image has ended.
Task KVO_Home::OnButtonShare() {
    co_await KVO_System::GlobalCommand()->CoShareImageCapture();
    co_await KVO_System::GlobalCommand()->CoWaitShareImage();
    KVO_System::GlobalCommand()->Share();
}

Task KVO_Home::OnButtonRecord() {
    m_isEnableRecord = !m_isEnableRecord;
    // The pose set is switched before PlayPose below, whose index is drawn from the record set's
    // count.
    m_chara->SetPose(m_isEnableRecord ? m_charaPoseRecord : m_charaPose);
    m_uiButtonRecordAlpha->SetAlpha(m_isEnableRecord ? 1 : kClosedRecordAlpha);
    m_uiRecordAnimator->SetBool("IsOpen", m_isEnableRecord);
    if (m_isEnableRecord) {
        // The loop is stopped first, so that it cannot put another pose over the record one while
        // the records are open.
        m_poseRoutine.Stop();
        KVO_System::UICommon()->Balloon()->Close();
        m_chara->PlayPose(Random::Range(0, m_charaPoseRecord->Count()));
    } else if (!m_poseRoutine.IsRunning()) {
        m_poseRoutine = StartTask(CoUpdatePose());
    }
    return {};
}
