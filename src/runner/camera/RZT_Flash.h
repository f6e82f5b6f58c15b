#pragma once

#include "framework/Prelude.h"

namespace engine {
class Sprite;
}  // namespace engine

/// A white flash over the course.
class RZT_Flash : public Component {
public:
    static void Describe(Fields<RZT_Flash>& a_fields);

    /// The force is the peak alpha.
    void Flash(float a_force, float a_time);

    void OnCreate() override;
    void OnStep() override;

private:
    Ref<Sprite> m_sprite;

    bool m_isFlash = false;
    float m_targetForce = 0;
    float m_currentTime = 0;
    float m_time = 0;
};
