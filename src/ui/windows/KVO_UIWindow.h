#pragma once

#include <string_view>
#include <vector>
#include "engine/input/PointerListener.h"
#include "framework/Prelude.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

class KVO_UIButton;
class KVO_UIObject;

/// Base of every pop-up. Nothing is called back: open it, wait until it is no longer open, and read the answer.
/// A window switches itself off when it starts, so its template is active and it can be opened from the next frame on.
class KVO_UIWindow : public Component, public PointerListener {
public:
    /// The answer given by a tap outside the window.
    static constexpr int kOutside = -1;

    static void Describe(Fields<KVO_UIWindow>& a_fields);

    /// Ends when the window has opened. Switching the node on starts this too.
    virtual Task CoOpen();
    virtual Task CoClose();
    /// Records the answer and, unless the window is set to stay, closes it.
    virtual Task OnEnterButton(int a_index);
    /// Waits frame by frame while the window is open.
    Task CoWaitClosed();
    /// Takes an open window away at once. Unless it has been answered, that counts as a tap outside.
    void Dismiss();

    bool IsOpen() const;
    bool IsOpening() const { return m_isOpening; }
    bool IsClosing() const { return m_isClosing; }
    /// The index of the pressed button, kOutside, or 0 before any answer.
    int GetReturnParam() const { return m_return; }
    /// An answer has come since the last opening.
    bool IsFixed() const { return m_isFixed; }

    /// Null for an index that the window lacks.
    KVO_UIButton* GetButton(int a_index) const;
    Label* GetLabel(int a_index) const;
    void SetLabelTextKey(int a_index, std::string_view a_key);
    engine::Animator* Animator() const;

    /// Whether opening and closing also raise and lower the shared input block.
    bool IsCollisionChange() const { return m_isCollisionChange; }
    void SetIsCollisionChange(bool a_isChanged) { m_isCollisionChange = a_isChanged; }
    bool IsEnableFilter() const { return m_isEnableFilter; }
    void SetIsEnableFilter(bool a_isEnabled) { m_isEnableFilter = a_isEnabled; }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnPress(bool a_isDown) override;

protected:
    void SetButtonTextKey(int a_index, std::string_view a_key);

    std::vector<Ref<KVO_UIObject>> m_buttonBaseList;
    std::vector<Ref<KVO_UIButton>> m_buttonList;
    std::vector<Ref<Label>> m_labelList;
    Ref<engine::Animator> m_animator;
    bool m_isEnableFilter = true;
    bool m_isEnableEnterClose = true;
    bool m_isEnableFrameOutPressClose = true;
    int m_return = 0;
    bool m_isFixed = false;

private:
    Task CoAnimateOpening();

    bool m_isCollisionChange = true;
    bool m_isWired = false;
    bool m_isOpening = false;
    bool m_isClosing = false;
    /// Counts the openings, so that a close that has been overtaken by a new one leaves the window alone.
    int m_openingCount = 0;
};
