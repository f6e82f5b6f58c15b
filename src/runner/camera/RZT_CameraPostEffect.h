#pragma once

#include "framework/Prelude.h"

/// A full-screen effect on the course camera, which is on exactly while it has some strength.
class RZT_CameraPostEffect : public Component {
public:
    float Strength() const { return m_strength; }
    void SetStrength(float a_strength) {
        m_strength = a_strength;
        SetEnabled(a_strength != 0);
    }

private:
    float m_strength = 0;
};
