#pragma once

#include "ui/windows/KVO_UIComboBoxWindow.h"

namespace engine {
class Sprite;
}

/// The list in which the running character is chosen, beside the picture and the texts of the selected one.
class KVO_UICharaChangePopup : public KVO_UIComboBoxWindow {
public:
    static void Describe(engine::Fields<KVO_UICharaChangePopup>& a_fields);

    void OnUpdate() override;

private:
    void RefreshDecideButton(bool a_isInUse);
    void RefreshPortrait(bool a_isInUse);

    engine::Ref<KVO_UIButton> m_decideButton;
    engine::Ref<engine::Sprite> m_spriteImage;
    engine::Ref<engine::Label> m_styleNameLabel;
    engine::Ref<engine::Label> m_styleInfoLabel;
    engine::Ref<engine::Label> m_skillInfoLabel;
    engine::Ref<engine::Label> m_validPeriodLabel;
};
