#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "framework/Prelude.h"

/// Sizes a flat camera so that the whole of a layout is in view, whichever side of the screen limits it.
class UIResolutionChanger : public Component {
public:
    static void Describe(Fields<UIResolutionChanger>& a_fields) {
        a_fields.Add("m_canvasScaler", &UIResolutionChanger::m_canvasScaler).Required();
        a_fields.Add("m_referenceResolution", &UIResolutionChanger::m_referenceResolution);
    }

    void OnStart() override {
        m_aspect = m_referenceResolution.x / m_referenceResolution.y;
        const float viewAspect = m_canvasScaler->Aspect();
        const float height = m_aspect > viewAspect ? m_referenceResolution.x / viewAspect : m_referenceResolution.y;
        m_canvasScaler->SetSize(height / 2);
    }

private:
    Ref<Camera> m_canvasScaler;
    Vec2 m_referenceResolution = Screen::Size();
    float m_aspect = 0;
};
