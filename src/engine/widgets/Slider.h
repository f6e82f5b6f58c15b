#pragma once

#include "engine/input/PointerListener.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/ProgressBar.h"

namespace engine {

/// A progress bar that the finger sets, freely or in steps.
class Slider : public ProgressBar, public PointerListener {
public:
    static void Describe(Fields<Slider>& a_fields);

    /// Snaps to the nearest step, and runs the change list if the value is new.
    void SetValue(float a_value) override;

    /// The number of places it can stand at; below 2 it moves freely.
    int Steps() const { return m_steps; }
    void SetSteps(int a_steps);
    /// The step it stands at, from 0. Halves go to the even one.
    int StepIndex() const;

    /// The value on the scale of the `range` field. With steps, whole numbers on that scale come out exact.
    float RangeValue() const;
    void SetRangeValue(float a_value);

    /// Also runs once when the slider starts.
    Callbacks& Changed() { return m_changed; }

    void OnCreate() override;
    void OnCheck() override { m_changed.Check(*this); }
    void OnStart() override { m_changed.Run(*this); }
    void OnUpdate() override;
    void OnDisable() override { m_isHeld = false; }
    bool TakesDrags() const override { return true; }
    void OnGrab(bool a_isHeld) override;
    void OnDrag() override { FollowPointer(); }

private:
    void FollowPointer();

    int m_steps = 0;
    Vec2 m_range{0, 1};
    Callbacks m_changed;
    bool m_isHeld = false;
};

}  // namespace engine
