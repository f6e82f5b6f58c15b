/*
 * Creates the element as soon as the spawner itself is created, so UIObject() is null before then.
 * The local transform is reset to put the element at its parent's origin, unturned and at scale 1.
 */
#include "ui/shared/KVO_UISpawnObject.h"

#include "framework/root/KVO_System.h"

void KVO_UISpawnObject::Describe(Fields<KVO_UISpawnObject>& a_fields) {
    a_fields.Inherit<KVO_UIObject>();
    a_fields.Add("m_uiObjectPrefab", &KVO_UISpawnObject::m_uiObjectPrefab).Required();
    a_fields.Add("m_isSystemUI", &KVO_UISpawnObject::m_isSystemUI);
    a_fields.Add("m_isDisableOnAwake", &KVO_UISpawnObject::m_isDisableOnAwake);
}

void KVO_UISpawnObject::OnCreate() {
    Node* node = Instantiate(m_uiObjectPrefab, m_isSystemUI ? KVO_System::SystemUIRoot() : GetNode());
    node->SetLocalPosition(Vec3(0));
    node->SetLocalAngles(Vec3(0));
    node->SetLocalScale(Vec3(1));
    // Stays null when the template's top node carries no KVO_UIObject.
    m_uiObject = node->Get<KVO_UIObject>();
    if (m_uiObject) m_uiObject->SetDefaultParent();
    if (m_isDisableOnAwake) SetActive(false);
}
