#pragma once

#include "engine/input/PointerListener.h"
#include "engine/widgets/Callbacks.h"

namespace engine {

class Drawable;

/// Something to click: it keeps a state, tints a picture by it and runs its click list.
class Button : public Component, public PointerListener {
public:
    enum class State { Normal, Pressed, Disabled };

    static void Describe(Fields<Button>& a_fields);

    State GetState() const;
    bool IsPressed() const { return GetState() == State::Pressed; }

    /// One that is not interactable looks disabled and does not click, but still keeps taps from what lies beneath.
    bool IsInteractable() const { return m_isInteractable; }
    void SetInteractable(bool a_isInteractable);

    /// The picture that is tinted: the one named in data, or else the first on or below the node.
    Drawable* Target() const;

    Callbacks& Clicked() { return m_clicked; }

    void OnCreate() override;
    void OnCheck() override { m_clicked.Check(*this); }
    void OnFieldsChanged() override { Retint(); }
    void OnDisable() override { SetHeld(false, false); }
    void OnPress(bool a_isDown) override { SetHeld(a_isDown, a_isDown); }
    void OnDragOver() override { SetHeld(m_isHeld, true); }
    void OnDragOut() override { SetHeld(m_isHeld, false); }
    void OnClick() override;
    bool AnswersTaps() const override { return m_isInteractable; }

private:
    void SetHeld(bool a_isHeld, bool a_isUnderPointer);
    void Retint();

    bool m_isInteractable = true;
    Ref<Drawable> m_target;
    Color m_pressedTint{0.86f, 0.84f, 0.88f, 1};
    Color m_disabledTint{0.62f, 0.6f, 0.66f, 1};
    Callbacks m_clicked;
    bool m_isHeld = false;
    bool m_isUnderPointer = false;
};

}  // namespace engine
