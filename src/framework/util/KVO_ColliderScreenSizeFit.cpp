/*
 * At start, gives the collider the default screen width and height that KVO_System holds, with a
 * depth of 1; when no collider is set or found, nothing happens.
 */
#include "framework/util/KVO_ColliderScreenSizeFit.h"

#include "engine/physics/Collider3D.h"
#include "framework/root/KVO_System.h"

using namespace engine;

void KVO_ColliderScreenSizeFit::Describe(Fields<KVO_ColliderScreenSizeFit>& a_fields) {
    a_fields.Add("m_collider", &KVO_ColliderScreenSizeFit::m_collider);
}

void KVO_ColliderScreenSizeFit::OnStart() {
    if (!m_collider) m_collider = GetNode()->Get<Collider3D>();
    const KVO_System* root = KVO_System::Instance();
    if (m_collider) m_collider->SetSize({root->DefaultScreenWidth(), root->DefaultScreenHeight(), 1});
}
