#include "framework/title/KVO_Logo.h"

#include "engine/core/RunLocal.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/tables/KVO_Parameter.h"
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
    // The heroine's lines, the largest of the tables, are read where a frame's stall goes unseen, not at her first
    // line in play, a result's or a win's, whose frame it would stall by some 8 ms.
    KVO_System::Parameter()->Scenario();
    co_await Seconds(kShowSeconds);
    // On a first launch the software GL has no shader of the game's yet and compiles one in each frame that draws a
    // new way; the logo stays until all are drawn, so that the scenes' frames find them ready. It waits only while
    // frames are drawn: a run that steps without drawing goes on.
    const Renderer& renderer = RunLocal<Renderer>();
    while (renderer.IsWarmingShaders()) {
        const std::int64_t drawn = renderer.DrawnFrames();
        co_await NextFrame();
        if (renderer.DrawnFrames() == drawn) break;
    }
    // Before any play, so that nothing is played on a save that the player does not know about.
    co_await SaveTrouble::CoTellOnce();
    KVO_System::SceneManager()->GotoScene(Scene::Soruna);
}
