#pragma once

#include "framework/Prelude.h"

namespace engine {
class Camera;
}  // namespace engine

/// Keeps its node level with a camera along the course.
class RZT_TargetCamera : public Component {
public:
    static void Describe(Fields<RZT_TargetCamera>& a_fields);

    void OnStep() override;

private:
    Ref<Camera> m_targetCamera;
};
