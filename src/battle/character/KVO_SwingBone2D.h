#pragma once

#include "framework/Prelude.h"

namespace LQM::Object {
class CharaBase;
}

/// Holds a bone at its first angle in the world, mirrored with the facing of the battle character above it.
/// Without such a character it does nothing.
class KVO_SwingBone2D : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<LQM::Object::CharaBase> m_charaBase;
    Vec3 m_baseRotation{0};
};
