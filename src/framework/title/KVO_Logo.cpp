#include "framework/title/KVO_Logo.h"

#include "engine/graphics/Camera.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_SceneManager.h"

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
    KVO_System::SceneManager()->GotoScene(Scene::Soruna);
}
