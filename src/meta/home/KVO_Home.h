#pragma once

#include "framework/Prelude.h"
#include "framework/scene/KVO_Scene.h"

/// The home screen.
class KVO_Home : public KVO_Scene {
public:
    /// Goes home and clears the back log.
    static void GotoScene(bool a_isFromResult);
    /// Forgets where the character chooser was scrolled to.
    static void Init() { s_scrollPosition = 0.0f; }
    /// Has the home screen open its character chooser in its next frame.
    static void CallCharaChange() { s_isCharaChange = true; }

    Task OnPostSetup() override;
    void OnUpdate() override;

private:
    static inline RunStatic<bool> s_isFromResult;
    static inline RunStatic<bool> s_isCharaChange;
    static inline RunStatic<float> s_scrollPosition;
};
