#pragma once

#include "framework/Prelude.h"

/// A sphere around its node that the tips of spring bones may not enter.
class KVO_SpringCollider : public Component {
public:
    static void Describe(Fields<KVO_SpringCollider>& a_fields) { a_fields.Add("radius", &KVO_SpringCollider::radius); }

    float radius = 0.5f;
};
