#pragma once

#include "framework/Prelude.h"

class KVO_Particle;

namespace LQM {

/// Adds a sound, a second effect, a shake and a pulse of blur to every play of a pooled effect.
class LQM_EffectHandler : public Component {
public:
    static void Describe(Fields<LQM_EffectHandler>& a_fields);

    void Activate();

    void OnCreate() override;

private:
    Ref<KVO_Particle> m_particle;
    std::string m_seName;
    std::string m_particleName;
    bool m_isEnableShake = false;
    float m_shakeForce = 0;
    float m_shakeTime = 0;
    bool m_isEnableRadialBlur = false;
    float m_radialBlurForce = 0;
    float m_radialBlurTime = 0;
};

}  // namespace LQM
