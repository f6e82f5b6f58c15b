#pragma once

#include "framework/Prelude.h"

namespace engine {
class ProgressBar;
}  // namespace engine

/// Copies an animated value into the progress bar on its node.
class KVO_AnimatedProgressBar : public Component {
public:
    static void Describe(Fields<KVO_AnimatedProgressBar>& a_fields);

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    float m_value = 1;
    Ref<ProgressBar> m_progressBar;
};
