#pragma once

#include "framework/Prelude.h"

class KVO_SoundNode;

namespace engine {
class ParticleEmitter;
}

/// Makes the rain's emitters and its sound follow one strength and one slant.
class LQM_RainController : public Component {
public:
    /// One emitter, with its values at strength 0 and 1 and its poses at slant -1, 0 and 1.
    struct ParticleItem {
        static void Describe(Fields<ParticleItem>& a_fields);

        std::string m_name;
        Ref<ParticleEmitter> m_particle;
        float m_rateOverTimeMin = 0;
        float m_rateOverTimeMax = 0;
        float m_lifeTimeMin = 0;
        float m_lifeTimeMax = 0;
        float m_speedMin = 0;
        float m_speedMax = 0;
        bool m_isEnableAngle = false;
        Ref<Node> m_angleLeft;
        Ref<Node> m_angleCenter;
        Ref<Node> m_angleRight;
    };

    static void Describe(Fields<LQM_RainController>& a_fields);

    float RainValueSlider() const { return m_rainValue; }
    void SetRainValueSlider(float a_strength) { m_rainValue = a_strength; }
    float RainAngleSlider() const { return m_rainAngle; }
    void SetRainAngleSlider(float a_slant) { m_rainAngle = a_slant; }
    void SetRainSE(KVO_SoundNode* a_node);

    void OnUpdate() override;

private:
    void Slant(const ParticleItem& a_item) const;

    std::vector<ParticleItem> m_particleList;
    float m_rainSEVolumeMin = 0;
    float m_rainSEVolumeMax = 1;
    float m_rainValue = 0;
    float m_rainAngle = 0;
    Ref<KVO_SoundNode> m_rainSENode;
};
