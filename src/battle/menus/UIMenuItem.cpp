/*
 * Holds what the menu cards share: the references set in their data and the look of a game mode.
 * Derived cards find their mode and call ShowMode, which sets the name, its colours, the
 * background and the emblem.
 */
#include "battle/menus/UIMenuItem.h"

#include "battle/ui/Lookups.h"
#include "battle/visual/GradationController.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace LQM::UI {

void UIMenuItem::ModeParam::Describe(Fields<ModeParam>& a_fields) {
    a_fields.Add("m_baseSprite", &ModeParam::m_baseSprite);
    a_fields.Add("m_modeNameColorTop", &ModeParam::m_modeNameColorTop);
    a_fields.Add("m_modeNameColorBottom", &ModeParam::m_modeNameColorBottom);
    a_fields.Add("m_emblem", &ModeParam::m_emblem);
}

void UIMenuItem::Describe(Fields<UIMenuItem>& a_fields) {
    a_fields.Inherit<UIButton>();
    a_fields.Add("m_id", &UIMenuItem::m_id);
    a_fields.Add("m_baseImageArray", &UIMenuItem::m_baseImageArray);
    a_fields.Add("m_uiButton", &UIMenuItem::m_uiButton);
    a_fields.Add("m_uiButtonImage", &UIMenuItem::m_uiButtonImage);
    a_fields.Add("m_uiModeText", &UIMenuItem::m_uiModeText);
    a_fields.Add("m_uiModeTextGradation", &UIMenuItem::m_uiModeTextGradation);
    a_fields.Add("m_uiSubtitleText", &UIMenuItem::m_uiSubtitleText);
    a_fields.Add("m_charaBaseImage", &UIMenuItem::m_charaBaseImage);
    a_fields.Add("m_charaImage", &UIMenuItem::m_charaImage);
    a_fields.Add("m_faceImageArray", &UIMenuItem::m_faceImageArray);
    a_fields.Add("m_lockActiveArray", &UIMenuItem::m_lockActiveArray);
}

void UIMenuItem::ShowMode(LMQ_List_GameModeDefine a_mode) {
    // The mode's number is both the index into the looks and the end of the text key, so the
    // entries must stand in the order of the enum.
    const ModeParam look = EntryAt(m_baseImageArray, static_cast<int>(a_mode));
    m_uiModeText->SetText(NumberedText("TXT_MODE_", static_cast<int>(a_mode)));
    m_uiModeTextGradation->SetColors(look.m_modeNameColorTop, look.m_modeNameColorBottom);
    // A look without its own sprite leaves the button image as it is.
    if (m_uiButtonImage && look.m_baseSprite) m_uiButtonImage->SetArt(look.m_baseSprite);
    for (const ModeParam& mode : m_baseImageArray) {
        // Emblems are compared by node, not by index. If modes 0 and 2 share one, it stays on for
        // mode 0, whereas an index test would switch it off again at entry 2.
        if (mode.m_emblem) mode.m_emblem->SetActive(mode.m_emblem.Ptr() == look.m_emblem.Ptr());
    }
}

}  // namespace LQM::UI
