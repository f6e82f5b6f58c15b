/*
 * Plays a tap effect on each press and keeps one trail effect, held in m_swipeEffect, under the
 * pointer until release.
 */
#include "framework/effects/KVO_SystemTap.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "framework/particles/KVO_Particle.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"

using namespace engine;

namespace {

Vec3 PointerInWorld() {
    return KVO_System::SystemCamera()->ScreenToWorld(Input::PointerPosition());
}

}  // namespace

void KVO_SystemTap::OnUpdate() {
    if (!KVO_System::Instance()->IsReady()) return;
    if (Input::IsPointerDown()) {
        KVO_System::Particle()->Play("FX_tap", PointerInWorld());
        // Play returns null when the pool is busy; the trail is then missing until another press.
        if (!m_swipeEffect) m_swipeEffect = KVO_System::Particle()->Play("FX_swipe", PointerInWorld());
    }
    if (!m_swipeEffect) return;
    if (Input::IsPointerHeld()) {
        m_swipeEffect->GetNode()->SetWorldPosition(PointerInWorld());
    } else {
        m_swipeEffect->Stop(false);
        // Without this the next press would not ask for a new trail.
        m_swipeEffect = nullptr;
    }
}
