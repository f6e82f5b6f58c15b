#pragma once

#include <string>
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

class KVO_Chara;

/// The information line at the top of the screen. Its animation alone shows and hides it.
class KVO_UIMessageWindow : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_UIMessageWindow>& a_fields);

    void SetChara(engine::Ref<KVO_Chara> a_chara) { m_chara = a_chara; }
    /// The text appears once the line has opened.
    engine::Task CoOpen(std::string a_textKey);
    engine::Task CoClose();
    /// Takes the line away at once.
    void Reset();

private:
    engine::Ref<engine::Label> m_uiText;
    engine::Ref<engine::Animator> m_animator;
    std::string m_targetText;
    engine::Ref<KVO_Chara> m_chara;
};
