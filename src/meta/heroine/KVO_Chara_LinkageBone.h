#pragma once

#include "framework/Prelude.h"

/// A bone that copies another node's place and scale, and its turn within limits.
class KVO_Chara_LinkageBone : public Component {
public:
    static void Describe(Fields<KVO_Chara_LinkageBone>& a_fields);

    void OnLateUpdate() override;

private:
    Ref<Node> m_linkageObject;
    // Degrees, from 0 to 360.
    float m_enableRangeMin = 0;
    float m_enableRangeMax = 360;
};
