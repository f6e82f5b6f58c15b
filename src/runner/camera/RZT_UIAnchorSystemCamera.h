#pragma once

#include "engine/widgets/Anchor.h"
#include "framework/Prelude.h"
#include "framework/root/KVO_System.h"

/// Hands the shared interface's camera to the anchor beside it, once the root is set up.
class RZT_UIAnchorSystemCamera : public Component {
public:
    void OnStart() override { m_uiAnchor = GetNode()->Get<Anchor>(); }

    void OnUpdate() override {
        if (m_isSetup || !KVO_System::Instance()->IsReady()) return;
        m_uiAnchor->SetCamera(KVO_System::SystemCamera());
        m_isSetup = true;
    }

private:
    Ref<Anchor> m_uiAnchor;
    bool m_isSetup = false;
};
