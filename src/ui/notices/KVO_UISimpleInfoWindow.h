#pragma once

#include <string>
#include "framework/Prelude.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

/// A text box that its animation alone shows and hides.
class KVO_UISimpleInfoWindow : public Component {
public:
    static void Describe(Fields<KVO_UISimpleInfoWindow>& a_fields);

    /// Takes a text, not a key.
    void SetText(const std::string& a_text);
    Task CoOpen();
    Task CoClose();
    bool IsOpen() const { return m_isOpen; }

private:
    Ref<engine::Animator> m_animator;
    Ref<Label> m_textLabel;
    bool m_isOpen = false;
};
