#pragma once

#include "framework/Prelude.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

class KVO_SoundNode;

/// Rain, with flashes and the roll of distant thunder.
class RZT_Rain : public Component {
public:
    static void Describe(Fields<RZT_Rain>& a_fields);

    /// Starts the rain.
    void Thunder();
    void End();

    void OnStart() override;
    void OnDestroy() override;

private:
    Task CoMain();

    Ref<ParticleEmitter> m_ps;
    bool m_awakeThunder = false;  ///< It rains from the start.

    Ref<KVO_SoundNode> m_se;
    TaskHandle m_coMain;
};
