#pragma once

#include "ui/controls/KVO_UIButton.h"

/// One entry of the daily-mission list, which counts down to its slot's next mission.
class KVO_UIDailyMissionListItem : public KVO_UIButton {
public:
    static void Describe(engine::Fields<KVO_UIDailyMissionListItem>& a_fields);

    void Setup(int a_index);
    void Reflesh();

    void OnUpdate() override;

private:
    engine::Ref<engine::Node> m_enableObject;
    engine::Ref<engine::Node> m_disableObject;
    engine::Ref<engine::Label> m_restTimeLabel;
    int m_index = 0;
    float m_lastRefleshTime = 0;
};
