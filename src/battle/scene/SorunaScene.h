#pragma once

#include "framework/Prelude.h"
#include "framework/scene/KVO_Scene.h"

namespace LQM {
class OmbristSystem;
}

namespace HQV {

/// The battle's scene. Continuing and quitting both reload it, with an entry type that says where to begin.
class SorunaScene : public KVO_Scene {
public:
    enum class Type { Title, Continue };

    static void Describe(Fields<SorunaScene>& a_fields);
    static void GotoScene(Type a_type);

    void OnStart() override;
    Task OnPreSetup() override;
    Task OnPostSetup() override;
    void CleanUp() override;

private:
    static inline RunStatic<Type> s_type{Type::Title};

    Ref<LQM::OmbristSystem> m_system;
    Ref<Node> m_mask;
};

}  // namespace HQV
