/*
 * Declares a scene that is entered through a static call and begins according to the type passed
 * there.
 */
#pragma once

#include "framework/Prelude.h"
#include "framework/scene/KVO_Scene.h"

namespace LQM {

class OmbristSystem;

/// The scene of the stage-based modes.
class Ombrist : public KVO_Scene {
public:
    enum class Type { Title, ModeSelect, Continue, NextStage };

    static void Describe(Fields<Ombrist>& a_fields);
    static void GotoScene(Type a_type);

    Task OnPreSetup() override;
    Task OnPostSetup() override;
    void CleanUp() override;

private:
    // Static because GotoScene has no instance to store it in; OnPreSetup reads it later.
    static inline RunStatic<Type> s_type{Type::Title};

    Ref<OmbristSystem> m_system;
};

}  // namespace LQM
