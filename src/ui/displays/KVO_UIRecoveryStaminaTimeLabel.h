#pragma once

#include "ui/displays/KVO_UITimeLabel.h"

/// Shows the time left until stamina next recovers.
class KVO_UIRecoveryStaminaTimeLabel : public KVO_UITimeLabel {
public:
    void OnUpdate() override;

private:
    std::int64_t m_lastTime = 0;
};
