#include "framework/title/KVO_Logo.h"

#include "engine/graphics/Camera.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/userdata/SaveTrouble.h"

using namespace engine;

namespace {

constexpr float kShowSeconds = 2.2f;

}  // namespace

void KVO_Logo::Describe(Fields<KVO_Logo>& a_fields) {
    a_fields.Inherit<KVO_Scene>();
    a_fields.Add("m_camera", &KVO_Logo::m_camera).Required();
}

void KVO_Logo::OnStart() {
    m_camera->SetEnabled(true);
}

Task KVO_Logo::OnPostSetup() {
    m_camera->SetEnabled(false);
    co_await Seconds(kShowSeconds);
    // Before any play, so that nothing is played on a save that the player does not know about.
    co_await SaveTrouble::CoTellOnce();
    KVO_System::SceneManager()->GotoScene(Scene::Soruna);
}
