/*
 * Sets up the battle's scene behind a mask. OnPreSetup gives it its opening grey and rain, and
 * OnPostSetup starts the state that the entry type asks for. That type is static, so it carries
 * over from GotoScene to the scene's setup.
 */
#include "battle/scene/SorunaScene.h"

#include "battle/effects/CameraPostEffect.h"
#include "battle/system/OmbristSystem.h"
#include "battle/ui/UIMouseCursor.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_SceneManager.h"

using LQM::OmbristSystem;

namespace HQV {
namespace {

constexpr float kOpeningGrey = 0.931f;
constexpr float kOpeningRain = 0.66f;

}  // namespace

void SorunaScene::Describe(Fields<SorunaScene>& a_fields) {
    a_fields.Inherit<KVO_Scene>();
    a_fields.Add("m_system", &SorunaScene::m_system);
    a_fields.Add("m_mask", &SorunaScene::m_mask).Required();
}

void SorunaScene::GotoScene(Type a_type) {
    // A refused change must leave both the entry type and the mouse cursor as they are.
    if (!KVO_System::SceneManager()->GotoScene(Scene::Soruna)) return;
    s_type = a_type;
    KVO_System::UIMouseCursor()->SetEnableDisplay(false);
}

void SorunaScene::OnStart() {
    m_mask->SetActive(true);
}

Task SorunaScene::OnPreSetup() {
    m_mask->SetActive(true);
    // Applied at once rather than faded in, while the mask is still up.
    KVO_System::CameraMonoEffect()->Fade(kOpeningGrey, OmbristSystem::kAtOnce);
    OmbristSystem::SetWeatherRain(OmbristSystem::kRainCloudSpeed, kOpeningRain);
    return {};
}

Task SorunaScene::OnPostSetup() {
    if (*s_type == Type::Continue) {
        OmbristSystem::ContinueState();
    } else if (*s_type == Type::Title) {
        OmbristSystem::StartState();
    }
    OmbristSystem::Instance()->SetupDamageNumberEffect();
    // Comes last, so that the mask stays up until the state has begun and the damage numbers are
    // set up.
    m_mask->SetActive(false);
    return {};
}

void SorunaScene::CleanUp() {
    OmbristSystem::ClearSharedDisplays();
}

}  // namespace HQV
