#pragma once

#include <string>

#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

/// Opens or closes the speech balloon, once, when its place on the course comes into view.
class RZT_UIMessageEvent : public Component, public OverlapListener2D {
public:
    enum class Type { Off, On };

    static void Describe(Fields<RZT_UIMessageEvent>& a_fields);

    void Activate();

    void OnOverlapBegin(Collider2D& a_other) override;

private:
    Type m_type = Type::Off;
    std::string m_nameKey;
    std::string m_textKey;
    Ref<Collider2D> m_collider;
    float m_waitTime = 0;
};
