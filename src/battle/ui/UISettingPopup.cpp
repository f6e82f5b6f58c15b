/*
 * Edits the saved settings in place while the pop-up is open. PreOpen() loads the sliders and
 * remembers the resolution in use, and the handlers write each change to the user data and refresh
 * the texts from there. The resolution is the exception: its saved value changes with the slider,
 * but the screen follows only on the check button or in PostClose(), where changes are also queued
 * for saving.
 */
#include "battle/ui/UISettingPopup.h"

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "ui/Shortcuts.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UISpawnObject.h"

namespace LQM::UI {
namespace {

// Slider units that make up a rate of 1, so one unit is 5%: position 17 stores 0.85.
constexpr float kFullResolution = 20;
constexpr float kFullVolume = 100;

// Returns a reference into the user data, so SetValue() on it changes the stored setting directly.
// The entry must exist, because the pointer is dereferenced unchecked.
KVO_List_UserDataFloat& SavedResolution() {
    return *KVO_System::UserData()->GetFloat("PRM_FLT_RESOLUTION");
}

KVO_List_UserDataFlag& SavedDispFPS() {
    return *KVO_System::UserData()->GetFlag("PRM_FLAG_IS_DISP_FPS");
}

/// The whole part, where 0.53 × 100 counts as 53 although a float falls just short of it.
int WholePart(float a_rate, int a_full) {
    // Large enough for screen sizes too: between 1024 and 2048 neighbouring floats lie about
    // 0.00012 apart. It is far too small to lift a true fraction such as 637.5 to the next whole
    // number.
    constexpr float kRoundingError = 0.001f;
    return static_cast<int>(a_rate * static_cast<float>(a_full) + kRoundingError);
}

}  // namespace

void UISettingPopup::Describe(Fields<UISettingPopup>& a_fields) {
    a_fields.Inherit<UIPopup>();
    a_fields.Add("m_uiResolutionSlider", &UISettingPopup::m_uiResolutionSlider).Required();
    a_fields.Add("m_uiResolutionPerText", &UISettingPopup::m_uiResolutionPerText).Required();
    a_fields.Add("m_uiResolutionText", &UISettingPopup::m_uiResolutionText).Required();
    a_fields.Add("m_uiResolutionCheckButton", &UISettingPopup::m_uiResolutionCheckButton);
    a_fields.Add("m_uiDispFPSYesButton", &UISettingPopup::m_uiDispFPSYesButton);
    a_fields.Add("m_uiDispFPSNoButton", &UISettingPopup::m_uiDispFPSNoButton);
    a_fields.Add("m_uiBGMVolumeSlider", &UISettingPopup::m_uiBGMVolumeSlider).Required();
    a_fields.Add("m_uiBGMVolumeText", &UISettingPopup::m_uiBGMVolumeText).Required();
    a_fields.Add("m_uiSEVolumeSlider", &UISettingPopup::m_uiSEVolumeSlider).Required();
    a_fields.Add("m_uiSEVolumeText", &UISettingPopup::m_uiSEVolumeText).Required();
    a_fields.Add("m_dispFPSYesDisableFilter", &UISettingPopup::m_dispFPSYesDisableFilter).Required();
    a_fields.Add("m_dispFPSNoDisableFilter", &UISettingPopup::m_dispFPSNoDisableFilter).Required();
    a_fields.Method("OnResolutionChange", &UISettingPopup::OnResolutionChange);
    a_fields.Method("OnBGMChange", &UISettingPopup::OnBGMChange);
    a_fields.Method("OnSEChange", &UISettingPopup::OnSEChange);
    a_fields.Method("OnClickCheckResolution", &UISettingPopup::OnClickCheckResolution);
    a_fields.Method("OnClickDispFPSOn", &UISettingPopup::OnClickDispFPSOn);
    a_fields.Method("OnClickDispFPSOff", &UISettingPopup::OnClickDispFPSOff);
}

void UISettingPopup::PreOpen() {
    const KVO_UserDataManager& saved = *KVO_System::UserData();
    // The baseline for PostClose(), which compares the saved rate with it to see whether the
    // screen is out of date.
    m_lastResolution = SavedResolution().GetValue();
    // Buttons are not enabled yet during PreOpen(), so a change handler called while the sliders
    // are being filled returns without writing anything back.
    m_uiResolutionSlider->SetRangeValue(m_lastResolution * kFullResolution);
    m_uiBGMVolumeSlider->SetRangeValue(saved.GetBGMVolume() * kFullVolume);
    m_uiSEVolumeSlider->SetRangeValue(saved.GetSEVolume() * kFullVolume);
    ShowSavedValues();
    m_isChanged = false;
}

void UISettingPopup::PostClose() {
    // Nothing was touched, so there is nothing to save, and the rate from the opening is applied
    // again.
    if (!m_isChanged) {
        KVO_System::GlobalCommand()->SetResolutionRate(m_lastResolution);
        return;
    }
    KVO_System::UserData()->SaveLater(false);
    // After the check button the two rates are already equal, and a change of volume alone leaves
    // them equal, so the screen is not changed needlessly.
    if (SavedResolution().GetValue() != m_lastResolution) ChangeResolution();
}

void UISettingPopup::OnResolutionChange() {
    if (!IsEnableButton()) return;
    Log::Info("解像度 : {}", m_uiResolutionSlider->RangeValue());
    // Stores the rate without applying it, so dragging the slider updates the texts but not the
    // screen.
    SavedResolution().SetValue(m_uiResolutionSlider->RangeValue() / kFullResolution);
    ShowSavedValues();
    m_isChanged = true;
}

void UISettingPopup::OnClickCheckResolution() {
    if (!IsEnableButton()) return;
    ui::PlayCue("SE_ENTER");
    ChangeResolution();
}

void UISettingPopup::ChangeResolution() {
    // Moves the baseline along with the screen, so m_lastResolution stays the rate last applied.
    m_lastResolution = SavedResolution().GetValue();
    KVO_System::GlobalCommand()->SetResolutionRate(m_lastResolution);
}

void UISettingPopup::ChooseDispFPS(bool a_isShown) {
    if (!IsEnableButton()) return;
    SavedDispFPS().SetValue(a_isShown);
    ShowSavedValues();
    // Takes effect at once, unlike the resolution; only the saving waits for the close.
    KVO_System::UICommon()->FPSWindowBase()->GetNode()->SetActive(a_isShown);
    ui::PlayCue("SE_ENTER");
    // Set even when the choice equals the current one, so that press also leads to a save.
    m_isChanged = true;
}

void UISettingPopup::OnBGMChange() {
    if (!IsEnableButton()) return;
    Log::Info("BGMボリューム : {}", m_uiBGMVolumeSlider->RangeValue());
    // The slider runs in percent and the user data holds a fraction: 35 is stored as 0.35.
    KVO_System::UserData()->SetBGMVolume(m_uiBGMVolumeSlider->RangeValue() / kFullVolume);
    ShowSavedValues();
    m_isChanged = true;
}

void UISettingPopup::OnSEChange() {
    if (!IsEnableButton()) return;
    Log::Info("SEボリューム : {}", m_uiSEVolumeSlider->RangeValue());
    KVO_System::UserData()->SetSEVolume(m_uiSEVolumeSlider->RangeValue() / kFullVolume);
    ShowSavedValues();
    m_isChanged = true;
    // The cue comes after SetSEVolume(), and it plays on each accepted change.
    ui::PlayCue("SE_ENTER");
}

// Reads the user data instead of the sliders, so the window shows what is really stored. With a
// default screen of 750 by 1334, a rate of 0.85 reads "85%" and "637x1133", since fractions are
// cut off.
void UISettingPopup::ShowSavedValues() {
    constexpr int kPercent = 100;
    const KVO_System& root = *KVO_System::Instance();
    const float rate = SavedResolution().GetValue();
    m_uiResolutionPerText->SetText(fmt::format("{}%", WholePart(rate, kPercent)));
    m_uiResolutionText->SetText(
        fmt::format("{}x{}", WholePart(rate, root.DefaultScreenWidth()), WholePart(rate, root.DefaultScreenHeight())));
    // The filter covers the option that is not chosen, so exactly one of the two is active.
    m_dispFPSYesDisableFilter->SetActive(!SavedDispFPS().GetValue());
    m_dispFPSNoDisableFilter->SetActive(SavedDispFPS().GetValue());
    m_uiBGMVolumeText->SetText(std::to_string(WholePart(KVO_System::UserData()->GetBGMVolume(), kPercent)));
    m_uiSEVolumeText->SetText(std::to_string(WholePart(KVO_System::UserData()->GetSEVolume(), kPercent)));
}

}  // namespace LQM::UI
