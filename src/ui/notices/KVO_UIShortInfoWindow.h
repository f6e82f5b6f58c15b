#pragma once

#include <string>
#include "ui/controls/KVO_UIObject.h"

namespace engine {
class Label;
}  // namespace engine

class KVO_Particle;

/// A short notice that closes by itself, with an effect. Its texts are shown as they are given.
class KVO_UIShortInfoWindow : public KVO_UIObject {
public:
    static void Describe(Fields<KVO_UIShortInfoWindow>& a_fields);

    /// Opens, stays for a scaled time and closes. The effect lasts only while it opens.
    Task CoOpen(std::string a_text, float a_time, std::string a_particleName);
    /// Returns at once; the notice and its effect stay for a real time.
    void Open(const std::string& a_text, float a_time, const std::string& a_particleName);
    /// Waits until the time of Open has run out.
    Task CoWaitTimeCount();
    bool IsOpen() const { return m_isOpen; }
    /// Takes the notice away at once.
    void Reset();

    /// An empty name plays nothing.
    void PlayParticle(const std::string& a_particleName);
    void StopParticle();

    void OnStart() override;
    void OnUpdate() override;

private:
    void EndShowing();

    Ref<Label> m_uiLabel;
    Ref<Node> m_attachParticle;
    bool m_isOpen = false;
    bool m_isTimecount = false;
    double m_startTime = 0;
    float m_openTime = 0;
    Ref<KVO_Particle> m_particle;
};
