/*
 * Declares a component that listens for overlaps and holds the limits, zero by default, of the
 * velocity it gives.
 */
#pragma once

#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

/// A whirlwind that throws balls up.
class RZT_Tornaid : public Component, public OverlapListener2D {
public:
    static void Describe(Fields<RZT_Tornaid>& a_fields);

    void OnOverlapBegin(Collider2D& a_other) override;

private:
    Vec2 m_popUpVelocityMin{0};
    Vec2 m_popUpVelocityMax{0};
};
