#pragma once

#include <string>
#include "framework/Prelude.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

class KVO_Chara;

/// The information line at the top of the screen. Its animation alone shows and hides it.
class KVO_UIMessageWindow : public Component {
public:
    static void Describe(Fields<KVO_UIMessageWindow>& a_fields);

    void SetChara(Ref<KVO_Chara> a_chara) { m_chara = a_chara; }
    /// The text appears once the line has opened.
    Task CoOpen(std::string a_textKey);
    Task CoClose();
    /// Takes the line away at once.
    void Reset();

private:
    Ref<Label> m_uiText;
    Ref<engine::Animator> m_animator;
    std::string m_targetText;
    Ref<KVO_Chara> m_chara;
};
