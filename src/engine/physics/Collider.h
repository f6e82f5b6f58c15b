#pragma once

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld;

/// What 2D and 3D colliders share. A collider follows its node, and belongs to the nearest enabled body at or above
/// it. A solid blocks bodies; a trigger only reports what overlaps it.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& a_fields);

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool a_isTrigger);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnNodeChanged() override { NoteChange(); }
    void OnFieldsChanged() override { NoteChange(); }

    void NoteChange();

private:
    virtual PhysicsWorld& OwnWorld() const = 0;

    bool m_isTrigger = false;
};

}  // namespace engine
