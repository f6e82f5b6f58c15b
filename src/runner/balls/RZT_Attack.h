#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

/// A fixed hazard that hurts or trips the runner who touches it.
class RZT_Attack : public Component, public OverlapListener2D, public ContactListener2D {
public:
    enum class DamageType { Slip, Small, Large };

    static void Describe(Fields<RZT_Attack>& a_fields);

    void OnOverlapBegin(Collider2D& a_other) override;
    void OnContactBegin(const Contact2D& a_contact) override { OnOverlapBegin(a_contact.m_other); }

private:
    DamageType m_damageType = DamageType::Small;
};
