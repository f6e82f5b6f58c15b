#pragma once

#include "ui/controls/KVO_UIObject.h"

/// Makes one element from a template when it is created.
class KVO_UISpawnObject : public KVO_UIObject {
public:
    static void Describe(Fields<KVO_UISpawnObject>& a_fields);

    KVO_UIObject* UIObject() const { return m_uiObject; }

    void OnCreate() override;

private:
    Template m_uiObjectPrefab;
    /// The element goes under the system UI root instead of under the spawner.
    bool m_isSystemUI = false;
    bool m_isDisableOnAwake = false;
    Ref<KVO_UIObject> m_uiObject;
};
