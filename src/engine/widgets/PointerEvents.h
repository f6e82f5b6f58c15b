#pragma once

#include "engine/input/PointerListener.h"
#include "engine/widgets/Callbacks.h"

namespace engine {

/// Turns the pointer messages of its node into callback lists, for data and for components on other nodes.
class PointerEvents : public Component, public PointerListener {
public:
    static void Describe(Fields<PointerEvents>& a_fields);

    Callbacks& Pressed() { return m_pressed; }
    Callbacks& Released() { return m_released; }
    Callbacks& Clicked() { return m_clicked; }
    /// A finger is on the area only while it is down: a press enters it and a release leaves it.
    Callbacks& Entered() { return m_entered; }
    Callbacks& Exited() { return m_exited; }

    void OnCreate() override;
    void OnCheck() override;
    /// One that is switched off under the finger reports the exit, so that nobody is left thinking it is held.
    void OnDisable() override { SetInside(false); }
    void OnPress(bool a_isDown) override;
    void OnClick() override { m_clicked.Run(*this); }
    void OnDragOver() override { SetInside(true); }
    void OnDragOut() override { SetInside(false); }

private:
    void SetInside(bool a_isInside);

    Callbacks m_pressed;
    Callbacks m_released;
    Callbacks m_clicked;
    Callbacks m_entered;
    Callbacks m_exited;
    bool m_isInside = false;
};

}  // namespace engine
