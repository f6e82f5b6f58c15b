#pragma once

#include <string>
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

/// A text box that its animation alone shows and hides.
class KVO_UISimpleInfoWindow : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_UISimpleInfoWindow>& a_fields);

    /// Takes a text, not a key.
    void SetText(const std::string& a_text);
    engine::Task CoOpen();
    engine::Task CoClose();
    bool IsOpen() const { return m_isOpen; }

private:
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::Label> m_textLabel;
    bool m_isOpen = false;
};
