// KVO_Home: the runner who stands on the stage, and the cycle of poses and monologues.
#include "battle/character/KVO_SwingBone2D.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/home/KVO_Home.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "runner/player/RZT_PlayerChara.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/talk/KVO_UIBalloon.h"

namespace {

/// A tap this soon after a new pose does not skip it.
constexpr float kUnskippableSeconds = 0.6f;

}  // namespace

Task KVO_Home::CoLoadChara(int a_charaId) {
    if (m_dashChara) m_dashChara->GetNode()->Destroy();
    m_dashChara = nullptr;
    m_chara = nullptr;
    co_await NextFrame();

    const Template source(fmt::format("CHR_CHARA_{}", a_charaId));
    Node* runner = Instantiate(source, m_charaTargetPoint);
    runner->SetName(source.Name());
    runner->SetLocalPosition(Vec3(0));
    runner->SetLocalScale(Vec3(1));
    m_dashChara = runner->Get<RZT_PlayerChara>();
    m_chara = runner->GetBelow<KVO_Chara>();
    m_dashChara->SetEnableShadow(true);
    // These follow a fighter of the battle, and there is none here.
    for (KVO_SwingBone2D* bone : m_chara->GetNode()->GetAllBelow<KVO_SwingBone2D>()) bone->SetEnabled(false);
    SetLayerHierarchy(m_chara->GetNode(), "UI");
}

void KVO_Home::ChooseCharaMessages(int a_charaId) {
    const CharaMessageNode& row = m_charaMessageTable.at(a_charaId);
    m_charaMessagePrefix = row.m_textKeyPrefix;
    m_charaPose = row.m_charaPose;
    m_charaPoseRecord = row.m_charaPoseRecord;
    m_chara->SetPose(m_charaPose);
}

Task KVO_Home::CoUpdatePose() {
    const int count = m_charaPose->Count();
    if (count == 0) co_return;
    for (int index = 0;; index = (index + 1) % count) {
        // There is one balloon, and a monologue would take it from the stage's scenario.
        co_await WaitUntil([&] { return !KVO_System::ScenarioManager()->IsPlaying(); });
        PlayPose(index);
        co_await Seconds(kUnskippableSeconds);
        m_serifWaitTime = Random::Range(m_poseTimeMin, m_poseTimeMax);
        while (m_serifWaitTime > 0) {
            m_serifWaitTime -= Clock::Delta();
            co_await NextFrame();
        }
    }
}

void KVO_Home::PlayPose(int a_index) {
    m_chara->PlayPose(a_index);
    OpenMonologue(a_index);
}

void KVO_Home::OpenMonologue(int a_index) {
    const KVO_Localize& texts = *KVO_System::Localize();
    m_monologueIndex = a_index;
    m_monologue = texts.GetText(m_charaMessagePrefix + std::to_string(a_index));
    m_monologueLanguage = texts.CurrentLanguage();
    KVO_System::UICommon()->Balloon()->Open("", m_monologue, KVO_UIBalloon::WindowStyle::Monologue, true);
}

/// The labels around her change with the language at once, and so does what she is saying, while the balloon still
/// says it: the records panel may have closed it, or a scenario taken it over.
void KVO_Home::RetellMonologue() {
    if (m_monologueIndex < 0 || KVO_System::Localize()->CurrentLanguage() == m_monologueLanguage) return;
    const KVO_UIBalloon& balloon = *KVO_System::UICommon()->Balloon();
    if (balloon.IsPlaying() && balloon.Message() == m_monologue) {
        OpenMonologue(m_monologueIndex);
    } else {
        m_monologueIndex = -1;
    }
}

void KVO_Home::SetLayerHierarchy(Node* a_node, std::string_view a_layerName) {
    for (Node* child : a_node->Children()) {
        child->SetLayer(Layers::Find(a_layerName));
        SetLayerHierarchy(child, a_layerName);
    }
}
