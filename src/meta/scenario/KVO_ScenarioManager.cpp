#include "meta/scenario/KVO_ScenarioManager.h"

#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_CharaManager.h"
#include "meta/heroine/KVO_Emotion.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/talk/KVO_UIBalloon.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"

namespace {

constexpr float kSecondsAfterPopup = 0.33f;

/// She speaks three languages; players of the others read her in English.
const std::string& TextOf(const KVO_List_Scenario& a_line) {
    switch (KVO_System::Localize()->CurrentLanguage()) {
        case KVO_Localize::Language::NONE:
        case KVO_Localize::Language::JPN: return a_line.text_jpn;
        case KVO_Localize::Language::ZHC: return a_line.text_zhc;
        default: return a_line.text_int;
    }
}

}  // namespace

void KVO_ScenarioManager::Play(int a_scenarioId, int a_groupId) {
    m_chara = KVO_System::CharaManager()->GetChara();
    m_isSkip = false;
    StartTask(CoPlay(a_scenarioId, a_groupId));
}

void KVO_ScenarioManager::PlayGroup(int a_groupType) {
    const std::vector<int> ids = KVO_System::Parameter()->GetScenarioGroup(a_groupType);
    if (!ids.empty()) Play(ids[Random::Range(0, static_cast<int>(ids.size()))], a_groupType);
}

void KVO_ScenarioManager::Stop() {
    if (!m_isPlaying || m_isSkip) return;
    KVO_UIBalloon* balloon = KVO_System::UICommon()->Balloon();
    if (balloon->IsPlaying()) balloon->Close();
    m_isSkip = true;
}

Task KVO_ScenarioManager::CoWaitPlay() {
    do {
        co_await NextFrame();
    } while (m_isPlaying);
}

Task KVO_ScenarioManager::CoPlay(int a_scenarioId, int a_groupId) {
    m_isPlaying = true;
    m_isNotClose = true;
    for (const KVO_List_Scenario* line : KVO_System::Parameter()->GetScenarioList(a_scenarioId, a_groupId)) {
        co_await CoSay(line);
        if (m_isSkip) break;
    }
    m_isNotClose = false;
    KVO_System::CharaManager()->Emotion()->SetType(KVO_Define_Emotion::None);
    co_await KVO_System::UICommon()->Balloon()->CoClose();
    co_await NextFrame();
    // A caller that waited only for the last line may have started the next scenario by now.
    m_isPlaying = m_isNotClose;
}

Task KVO_ScenarioManager::CoSay(const KVO_List_Scenario* a_line) {
    Act(*a_line);
    std::string speaker = KVO_System::Localize()->GetTextOrLiteral(a_line->name_key);
    if (a_line->balloon_type < 0) return CoShowInPopup(std::move(speaker), TextOf(*a_line));
    const auto style = static_cast<KVO_UIBalloon::WindowStyle>(a_line->balloon_type);
    return KVO_System::UICommon()->Balloon()->CoOpen(std::move(speaker), TextOf(*a_line), style);
}

Task KVO_ScenarioManager::CoShowInPopup(std::string a_speaker, std::string a_text) {
    const Ref<KVO_UICommonPopupWindow> popup = KVO_System::UICommon()->CommonPopup();
    popup->SetButtonType(KVO_UICommonPopupWindow::ButtonAlignType::YES_1_BUTTON);
    popup->SetText(a_speaker, a_text, "TXT_UI_OK", "TXT_UI_CANCEL");
    co_await popup->CoOpen();
    while (!popup->IsFixed()) co_await NextFrame();
    co_await Seconds(kSecondsAfterPopup);
}

void KVO_ScenarioManager::Act(const KVO_List_Scenario& a_line) {
    if (m_chara) {
        if (a_line.motion != KVO_Define_CharaMotion::None) m_chara->SetMotion(a_line.motion);
        m_chara->SetEye(a_line.eye_type);
        m_chara->SetMayu(a_line.mayu_type);
        m_chara->SetMouth(a_line.mouth_type);
        m_chara->SetFaceTex(a_line.face_type);
    }
    KVO_System::CharaManager()->Emotion()->SetType(a_line.emotion);
}
