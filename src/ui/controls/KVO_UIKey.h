#pragma once

#include <functional>
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/input/PointerListener.h"

namespace engine {
class Drawable;
}  // namespace engine

/// An on-screen key that is tinted while it is held, and tells its owner when it goes down and up.
class KVO_UIKey : public engine::Component, public engine::PointerListener {
public:
    using OnHoverDelegate = std::function<void(bool)>;

    static void Describe(engine::Fields<KVO_UIKey>& a_fields);

    void SetHoverCallback(OnHoverDelegate a_handler) { m_onHverFunc = std::move(a_handler); }
    bool IsHover() const { return m_isHover; }

    void OnCreate() override;
    void OnPress(bool a_isDown) override;

private:
    engine::Color m_hoverColor;
    engine::Ref<engine::Drawable> m_uiWidget;
    engine::Color m_defaultColor;
    bool m_isHover = false;
    OnHoverDelegate m_onHverFunc;
};
