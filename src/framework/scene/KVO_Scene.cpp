#include "framework/scene/KVO_Scene.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/graphics/ArtDrawable.h"
#include "engine/graphics/DrawPreparation.h"
#include "engine/host/MomentReport.h"
#include "engine/input/PointerRouter.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_Fade.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/sound/KVO_ResourcesList.h"
#include "framework/sound/KVO_SoundManager.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/displays/KVO_UISceneTitle.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"
#include "ui/shared/KVO_UISpawnObject.h"
#include "ui/talk/KVO_UIBalloon.h"

using namespace engine;

namespace {

void Show(Component* a_widget, bool a_isShown) {
    a_widget->GetNode()->SetActive(a_isShown);
}

void Place(Component* a_widget, Vec2 a_offset) {
    a_widget->GetNode()->SetLocalPosition({a_offset, 0});
}

/// A bound on the wait, in frames, should a picture never come out whole.
constexpr int kMostPreparingFrames = 120;

/// Queues the textures of the scene's art that its first picture did not need, such as that of a title that opens once
/// it has faded in; true when any is waiting. Not those of the windows kept across scenes: every scene would then hold
/// all of their art.
bool PrepareSceneArtAhead() {
    std::vector<Texture*> textures;
    for (const Node* root : TheWorld().Roots()) {
        if (!root->IsKept()) std::ranges::copy(ArtDrawable::TexturesBelow(*root), std::back_inserter(textures));
    }
    return DrawPreparation::PrepareAhead(textures);
}

/// Under the black of a scene change, the frames upload the new scene's textures and rasterise its glyphs a share at a
/// time (DrawPreparation). This waits until one of them left nothing out, so that the fade-in starts on a picture that
/// costs no more than any other, and then until the scene's other art is uploaded too, so that what it shows later does
/// not stall a frame either. Where nothing is drawn, as in a game driven without a window, there is nothing to wait
/// for.
Task CoPrepareFirstPicture(bool a_isHiddenArtPreparedAhead) {
    std::int64_t start = Clock::Frame();
    bool isArtAheadQueued = !a_isHiddenArtPreparedAhead;
    for (int frame = 0; frame < kMostPreparingFrames && DrawPreparation::IsLimited(); ++frame) {
        // The frames that build the scene and take its first steps are passed over (Runtime::RunFrame). The picture
        // that counts is one drawn since the wait began: one drawn before showed the scene before.
        if (!DrawPreparation::IsDrawing()) break;
        if (DrawPreparation::LastFrameDrawn() >= start && DrawPreparation::WasLastFrameWhole()) {
            if (std::exchange(isArtAheadQueued, true) || !PrepareSceneArtAhead()) break;
            // This frame's drawing takes up the queue.
            start = Clock::Frame();
        }
        co_await NextFrame();
    }
}

}  // namespace

void KVO_Scene::Describe(Fields<KVO_Scene>& a_fields) {
    a_fields.Add("m_isEnableSceneTitle", &KVO_Scene::m_isEnableSceneTitle);
    a_fields.Add("m_defaultSceneTitle", &KVO_Scene::m_defaultSceneTitle).Names("text");
    a_fields.Add("m_isEnableReturnButton", &KVO_Scene::m_isEnableReturnButton);
    a_fields.Add("m_returnButtonCommand", &KVO_Scene::m_returnButtonCommand).Names("command");
    a_fields.Add("m_isEnableRankWindow", &KVO_Scene::m_isEnableRankWindow);
    a_fields.Add("m_isEnableCreditWindow", &KVO_Scene::m_isEnableCreditWindow);
    a_fields.Add("m_isEnableStaminaWindow", &KVO_Scene::m_isEnableStaminaWindow);
    a_fields.Add("m_isEnableQuestionButton", &KVO_Scene::m_isEnableQuestionButton);
    a_fields.Add("m_isEnableDailyMissionButton", &KVO_Scene::m_isEnableDailyMissionButton);
    a_fields.Add("m_isEnableGameSpeedButton", &KVO_Scene::m_isEnableGameSpeedButton);
    a_fields.Add("m_isEnableNextStageButton", &KVO_Scene::m_isEnableNextStageButton);
    a_fields.Add("m_isEnableShareButton", &KVO_Scene::m_isEnableShareButton);
    a_fields.Add("m_isEnableRestartButton", &KVO_Scene::m_isEnableRestartButton);
    a_fields.Add("m_isEnableCharaChangeButton", &KVO_Scene::m_isEnableCharaChangeButton);
    a_fields.Add("m_sceneTitleOffset", &KVO_Scene::m_sceneTitleOffset);
    a_fields.Add("m_returnButtonOffset", &KVO_Scene::m_returnButtonOffset);
    a_fields.Add("m_questionButtonOffset", &KVO_Scene::m_questionButtonOffset);
    a_fields.Add("m_gameSpeedButtonOffset", &KVO_Scene::m_gameSpeedButtonOffset);
    a_fields.Add("m_fpsOffset", &KVO_Scene::m_fpsOffset);
    a_fields.Add("m_questionKeyPrefix", &KVO_Scene::m_questionKeyPrefix);
    a_fields.Add("m_bgm", &KVO_Scene::m_bgm).Names("cue");
    a_fields.Add("m_fadeColor", &KVO_Scene::m_fadeColor);
    a_fields.Add("m_fadeTime", &KVO_Scene::m_fadeTime);
    a_fields.Add("m_isHiddenArtPreparedAhead", &KVO_Scene::m_isHiddenArtPreparedAhead);
}

void KVO_Scene::OnCreate() {
    KVO_System::SceneManager()->AddCurrentSceneLog(this);
    StartTask(CoSetup());
    m_tempFallThrough = PointerRouter::Shared().TapReceiver();
    PointerRouter::Shared().SetTapReceiver(GetNode());
    m_resourcesList = GetNode()->Get<KVO_ResourcesList>();
    if (m_resourcesList) KVO_System::Sound()->SetAudioClipList(m_resourcesList->AudioClipList());
}

void KVO_Scene::OnDestroy() {
    CleanUp();
    PointerRouter::Shared().SetTapReceiver(m_tempFallThrough);
}

Task KVO_Scene::CoSetup() {
    co_await KVO_System::Instance()->SetupAsync();
    co_await SceneStarted();
    ConfigureHeader();
    if (m_bgm.empty()) {
        KVO_System::Sound()->StopBGM();
    } else {
        KVO_System::Sound()->PlayBGM(m_bgm);
    }
    co_await KVO_System::UICommon()->Balloon()->CoClose();
    co_await OnPreSetup();
    co_await CoPrepareFirstPicture(m_isHiddenArtPreparedAhead);
    // For whoever times the launch from outside: the first frame is black, and the first scene shows from here.
    static bool s_hasShownPicture = false;
    if (!std::exchange(s_hasShownPicture, true)) ReportMoment("first-picture");
    co_await KVO_System::Fade()->CoFadeIn(m_fadeTime, m_fadeColor.r, m_fadeColor.g, m_fadeColor.b);
    if (m_isEnableSceneTitle) ShowSceneTitle();
    co_await OnPostSetup();
    m_isSetup = true;
}

void KVO_Scene::ConfigureHeader() const {
    KVO_UIHeader* header = KVO_System::UICommon()->Header();
    Show(header, true);
    Show(header->UISceneTitle(), false);

    Show(header->UIReturnButton(), m_isEnableReturnButton);
    header->UIReturnButton()->SetGlobalCommand(m_returnButtonCommand);
    Place(header->UIReturnButton(), m_returnButtonOffset);

    Show(header->UIGiveupButton(), false);
    Show(header->UIGameMenuButton(), false);
    Show(header->UIRank(), m_isEnableRankWindow);
    Show(header->UIRankChanger(), false);
    Show(header->UICredit(), m_isEnableCreditWindow);
    Show(header->UIStamina(), m_isEnableStaminaWindow);

    Show(header->UIRuleButton(), m_isEnableQuestionButton);
    Place(header->UIRuleButton(), m_questionButtonOffset);
    KVO_System::GlobalCommand()->SetRuleGamePrefix(m_questionKeyPrefix);
    header->UIRuleButton()->SetGlobalCommand("GameRule " + m_questionKeyPrefix);

    Show(header->UIDailyMission(), m_isEnableDailyMissionButton);
    Show(header->UINextStageButton(), m_isEnableNextStageButton);
    Show(header->UIShareButton(), m_isEnableShareButton);
    Show(header->UIRestartButton(), m_isEnableRestartButton);
    Show(header->UICharaChangeButton(), m_isEnableCharaChangeButton);

    Show(header->UIGameSpeed(), m_isEnableGameSpeedButton);
    header->UIGameSpeed()->GetNode()->Broadcast("Setup");
    Place(header->UIGameSpeed(), m_gameSpeedButtonOffset);

    Place(KVO_System::UICommon()->FPSWindowBase(), m_fpsOffset);
}

void KVO_Scene::ShowSceneTitle() const {
    KVO_UISceneTitle* title = KVO_System::UICommon()->Header()->UISceneTitle();
    title->SetText(m_defaultSceneTitle);
    Show(title, true);
    Place(title, m_sceneTitleOffset);
}
