#pragma once

#include "engine/input/PointerListener.h"
#include "framework/Prelude.h"

class KVO_UIWindow;

/// Swallows the taps meant for everything beneath it, and hands them to the top open window as taps outside.
class InputBlock : public Component, public PointerListener {
public:
    /// Sorts the block at that order, or back in its own place.
    void Lift(int a_order);
    void Settle();

    void OnCreate() override;
    void OnDisable() override;
    void OnPress(bool a_isDown) override;

private:
    int m_restingOrder = 0;
    Ref<KVO_UIWindow> m_pressedWindow;
};
