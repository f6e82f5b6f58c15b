#pragma once

#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

/// The goal, or a place that fails the run.
class RZT_EventBoxCollider : public Component, public OverlapListener2D {
public:
    enum class Event { GameSuccess, GameFailre };

    static void Describe(Fields<RZT_EventBoxCollider>& a_fields);

    void OnStart() override;
    void OnOverlapBegin(Collider2D& a_other) override;

private:
    Event m_event = Event::GameSuccess;
};
