/*
 * Requests the scene with an entry type, and during setup turns that type into the battle's first
 * state.
 */
#include "battle/scene/Ombrist.h"

#include "battle/system/OmbristSystem.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_SceneManager.h"

namespace LQM {

void Ombrist::Describe(Fields<Ombrist>& a_fields) {
    a_fields.Inherit<KVO_Scene>();
    a_fields.Add("m_system", &Ombrist::m_system);
}

void Ombrist::GotoScene(Type a_type) {
    // The type is stored only when the scene manager accepts the change, so a refused request
    // leaves the earlier one in force.
    if (KVO_System::SceneManager()->GotoScene(Scene::Ombrist)) s_type = a_type;
}

Task Ombrist::OnPreSetup() {
    const Type type = *s_type;
    // NextStage() is called for its own type alone; when it returns false, the mode selection
    // opens instead.
    if (type == Type::Title) {
        OmbristSystem::StartState();
    } else if (type == Type::Continue || (type == Type::NextStage && OmbristSystem::Instance()->NextStage())) {
        OmbristSystem::ContinueState();
    } else {
        OmbristSystem::ModeSelect();
    }
    return {};
}

Task Ombrist::OnPostSetup() {
    OmbristSystem::Instance()->SetupDamageNumberEffect();
    return {};
}

void Ombrist::CleanUp() {
    OmbristSystem::ClearSharedDisplays();
}

}  // namespace LQM
