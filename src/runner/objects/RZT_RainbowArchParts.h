#pragma once

#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

class RZT_GroundAttribute;

/// One segment of a rainbow arch, which bounces a falling runner.
class RZT_RainbowArchParts : public Component, public OverlapStayListener2D {
public:
    static void Describe(Fields<RZT_RainbowArchParts>& a_fields);

    RZT_GroundAttribute* Attr() const;

    void OnOverlapStay(Collider2D& a_other) override;

private:
    Ref<RZT_GroundAttribute> m_attr;
    float m_coolTime = 0.2f;

    float m_nextEnableTime = 0;
};
