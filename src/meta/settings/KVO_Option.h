/*
 * Declares a settings screen in which the controls hold what the player sees and the saved entries
 * hold what lasts. The slider handlers are the OnChange methods, and the switch handlers all pass
 * through TakeSwitch. Two values bridge the time until the screen is left: whether to save, and
 * which resolution rate is in force.
 */
#pragma once

#include "meta/MetaScene.h"

namespace engine {
class Label;
class Slider;
class Typewriter;
}  // namespace engine

class KVO_UIButton;
class KVO_UIToggleSwitch;

/// The settings screen. Its controls write their saved entries as they move, and leaving saves once.
class KVO_Option : public MetaScene {
public:
    static void Describe(Fields<KVO_Option>& a_fields);

    void OnStart() override;
    Task OnPreSetup() override;
    Task CoEnd() override;

private:
    // Sets the sliders, which can be done from OnStart; the switches have to wait for OnPreSetup
    // and so have a method of their own.
    void ShowSavedValues();
    void ShowSavedSwitches();
    /// `a_flag` is empty for a switch that stores nothing.
    Task TakeSwitch(KVO_UIToggleSwitch& a_switch, std::string_view a_flag, bool a_value);
    // Once set, the flag stays set. Reports that arrive before the setup is over come from loading
    // the saved values and do not count.
    void MarkChanged() { m_isChanged = m_isChanged || IsSetup(); }

    // The rate at which the slider stands, from 0.3 to 1, whether applied or not.
    float ResolutionRate() const;
    void ChangeResolution();
    Task OnClickCheckResolution();
    Task OnClickVSyncOn();
    Task OnClickVSyncOff();
    Task OnClickDispFPSOn();
    Task OnClickDispFPSOff();
    Task OnClickGameSpeedOn();
    Task OnClickGameSpeedOff();
    void OnChangeResolution();
    void OnChangeFrameRate();
    void OnChangeBGMVol();
    void OnChangeSEVol();
    void OnChangeGameSpeed();
    void OnChangeMessageSpeed();
    Task CoUpdateMessageSpeed();
    Task OnClickInitializeButton();
    // Resets the entries at once and returns the task that dresses the heroine.
    Task CoErase();

    Ref<Slider> m_uiSliderResolution;
    Ref<Label> m_uiLabelResolutionl;
    Ref<Label> m_uiLabelPerResolution;
    Ref<KVO_UIButton> m_uiButtonResolutionCheck;
    Ref<Slider> m_uiSliderFrameRate;
    Ref<Label> m_uiLabelFrameRate;
    Ref<KVO_UIToggleSwitch> m_uiToggleVSyncOn;
    Ref<KVO_UIToggleSwitch> m_uiToggleVSyncOff;
    Ref<KVO_UIToggleSwitch> m_uiToggleDispFPSOn;
    Ref<KVO_UIToggleSwitch> m_uiToggleDispFPSOff;
    Ref<Slider> m_uiSliderBGMVol;
    Ref<Label> m_uiLabelBGMVol;
    Ref<Slider> m_uiSliderSEVol;
    Ref<Label> m_uiLabelSEVol;
    Ref<Slider> m_uiGameSpeed;
    Ref<Label> m_uiLabelGameSpeed;
    Ref<Slider> m_uiSliderMessageSpeed;
    Ref<Label> m_uiLabelMessageSpeed;
    Ref<KVO_UIToggleSwitch> m_uiToggleGameSpeedOn;
    Ref<KVO_UIToggleSwitch> m_uiToggleGameSpeedOff;
    Ref<KVO_UIButton> m_uiInitializeButton;
    Ref<ParticleEmitter> m_particle;
    Ref<Typewriter> m_messageDemoTypewriter;

    // Makes CoEnd save.
    bool m_isChanged = false;
    float m_lastResolution = 1;  // the rate last applied
    // The sample text's loop, kept so that a new speed can replace it.
    TaskHandle m_updateMessageSpeed;
};
