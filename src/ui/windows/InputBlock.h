#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerListener.h"

class KVO_UIWindow;

/// Swallows the taps meant for everything beneath it, and hands them to the top open window as taps outside.
class InputBlock : public engine::Component, public engine::PointerListener {
public:
    /// Sorts the block at that order, or back in its own place.
    void Lift(int a_order);
    void Settle();

    void OnCreate() override;
    void OnDisable() override;
    void OnPress(bool a_isDown) override;

private:
    int m_restingOrder = 0;
    engine::Ref<KVO_UIWindow> m_pressedWindow;
};
