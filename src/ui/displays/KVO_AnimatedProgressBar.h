#pragma once

#include "engine/core/Component.h"

namespace engine {
class ProgressBar;
}  // namespace engine

/// Copies an animated value into the progress bar on its node.
class KVO_AnimatedProgressBar : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_AnimatedProgressBar>& a_fields);

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    float m_value = 1;
    engine::Ref<engine::ProgressBar> m_progressBar;
};
