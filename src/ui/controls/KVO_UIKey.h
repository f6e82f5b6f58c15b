#pragma once

#include <functional>
#include "engine/input/PointerListener.h"
#include "framework/Prelude.h"

namespace engine {
class Drawable;
}  // namespace engine

/// An on-screen key that is tinted while it is held, and tells its owner when it goes down and up.
class KVO_UIKey : public Component, public PointerListener {
public:
    using OnHoverDelegate = std::function<void(bool)>;

    static void Describe(Fields<KVO_UIKey>& a_fields);

    void SetHoverCallback(OnHoverDelegate a_handler) { m_onHverFunc = std::move(a_handler); }
    bool IsHover() const { return m_isHover; }

    void OnCreate() override;
    void OnPress(bool a_isDown) override;

private:
    Color m_hoverColor;
    Ref<Drawable> m_uiWidget;
    Color m_defaultColor;
    bool m_isHover = false;
    OnHoverDelegate m_onHverFunc;
};
