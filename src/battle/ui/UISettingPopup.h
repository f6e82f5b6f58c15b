#pragma once

#include "battle/ui/UIPopup.h"

namespace engine {
class Slider;
}

namespace LQM::UI {

/// The battle's settings: resolution, frame-rate display and volumes. They are saved when it closes.
class UISettingPopup : public UIPopup {
public:
    static void Describe(Fields<UISettingPopup>& a_fields);

    void OnResolutionChange();
    void OnBGMChange();
    void OnSEChange();
    void OnClickCheckResolution();
    void OnClickDispFPSOn() { ChooseDispFPS(true); }
    void OnClickDispFPSOff() { ChooseDispFPS(false); }
    /// Applies the chosen resolution to the screen.
    void ChangeResolution();

protected:
    void PreOpen() override;
    void PostClose() override;

private:
    void ChooseDispFPS(bool a_isShown);
    void ShowSavedValues();

    Ref<Slider> m_uiResolutionSlider;
    Ref<Label> m_uiResolutionPerText;
    Ref<Label> m_uiResolutionText;
    Ref<Button> m_uiResolutionCheckButton;
    Ref<Button> m_uiDispFPSYesButton;
    Ref<Button> m_uiDispFPSNoButton;
    Ref<Slider> m_uiBGMVolumeSlider;
    Ref<Label> m_uiBGMVolumeText;
    Ref<Slider> m_uiSEVolumeSlider;
    Ref<Label> m_uiSEVolumeText;
    Ref<Node> m_dispFPSYesDisableFilter;
    Ref<Node> m_dispFPSNoDisableFilter;
    bool m_isChanged = false;
    float m_lastResolution = 1;
};

}  // namespace LQM::UI
