/*
 * Connects the settings controls with the saved entries and with the running game. OnStart
 * attaches the slider handlers and loads the saved positions; each later movement stores its
 * value, renews its label and, for most settings, takes effect at once. The resolution is the
 * exception: moving its slider stores the rate, and the check button or leaving the screen applies
 * it. The switches are handled through TakeSwitch. m_isChanged gathers whether anything needs
 * saving, and CoEnd then saves once. Erasing resets the entries and leads the controls through the
 * same paths again.
 */
#include "meta/settings/KVO_Option.h"

#include "engine/graphics/ParticleEmitter.h"
#include "engine/text/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Typewriter.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/commands/Question.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "meta/heroine/KVO_CharaManager.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/controls/KVO_UIToggleSwitch.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UISpawnObject.h"

namespace {

constexpr const char* kResolution = "PRM_FLT_RESOLUTION";
constexpr const char* kFrameRate = "PRM_INT_FPS_INDEX";
constexpr const char* kGameSpeed = "PRM_INT_GAME_SPEED";
constexpr const char* kShowsFrameRate = "PRM_FLAG_IS_DISP_FPS";
constexpr const char* kShowsSpeedButton = "PRM_FLAG_IS_GAMESPEED_BUTTON";

// The slider's 0 to 1 stands for a resolution rate of 0.3 to 1: the rate is the slider value times
// the span plus the least rate.
constexpr float kLeastResolution = 0.3f;
constexpr float kResolutionSpan = 0.7f;
// The inverse of the span, 1 / 0.7, to get from a rate back to a slider position. It must change
// together with the span.
constexpr float kPerResolutionSpan = 1.4285715f;
// Seconds that the finished sample text stays before it types again.
constexpr float kDemoPause = 1;

KVO_UserDataManager& Saved() {
    return *KVO_System::UserData();
}

const KVO_List_SystemParam& Choices() {
    return KVO_System::Parameter()->SystemParam();
}

int IndexAt(const Slider& a_slider, std::size_t a_count) {
    return static_cast<int>(a_slider.Value() * static_cast<float>(a_count - 1));
}

// The counterpart of IndexAt: index 2 of five choices lies at 0.5. A single choice would divide by
// zero, so it gets position 0.
void MoveTo(Slider& a_slider, int a_index, std::size_t a_count) {
    a_slider.SetValue(a_count > 1 ? static_cast<float>(a_index) / static_cast<float>(a_count - 1) : 0);
}

// Drops the fraction without rounding: 69.9 is shown as 69.
std::string Truncated(float a_value) {
    return std::to_string(static_cast<int>(a_value));
}

// The frame rate window belongs to the shared interface and outlives this screen, so it is set
// from the saved flag and not from the state of a switch.
void ShowFrameRateWindow() {
    KVO_System::UICommon()->FPSWindowBase()->SetActive(Saved().GetFlag(kShowsFrameRate)->GetValue());
}

}  // namespace

// Every control here is required, because the handlers use them without checking for null.
void KVO_Option::Describe(Fields<KVO_Option>& a_fields) {
    a_fields.Inherit<KVO_Scene>();
    a_fields.Add("m_uiSliderResolution", &KVO_Option::m_uiSliderResolution).Required();
    a_fields.Add("m_uiLabelResolutionl", &KVO_Option::m_uiLabelResolutionl).Required();
    a_fields.Add("m_uiLabelPerResolution", &KVO_Option::m_uiLabelPerResolution).Required();
    a_fields.Add("m_uiButtonResolutionCheck", &KVO_Option::m_uiButtonResolutionCheck).Required();
    a_fields.Add("m_uiSliderFrameRate", &KVO_Option::m_uiSliderFrameRate).Required();
    a_fields.Add("m_uiLabelFrameRate", &KVO_Option::m_uiLabelFrameRate).Required();
    a_fields.Add("m_uiToggleVSyncOn", &KVO_Option::m_uiToggleVSyncOn).Required();
    a_fields.Add("m_uiToggleVSyncOff", &KVO_Option::m_uiToggleVSyncOff).Required();
    a_fields.Add("m_uiToggleDispFPSOn", &KVO_Option::m_uiToggleDispFPSOn).Required();
    a_fields.Add("m_uiToggleDispFPSOff", &KVO_Option::m_uiToggleDispFPSOff).Required();
    a_fields.Add("m_uiSliderBGMVol", &KVO_Option::m_uiSliderBGMVol).Required();
    a_fields.Add("m_uiLabelBGMVol", &KVO_Option::m_uiLabelBGMVol).Required();
    a_fields.Add("m_uiSliderSEVol", &KVO_Option::m_uiSliderSEVol).Required();
    a_fields.Add("m_uiLabelSEVol", &KVO_Option::m_uiLabelSEVol).Required();
    a_fields.Add("m_uiGameSpeed", &KVO_Option::m_uiGameSpeed).Required();
    a_fields.Add("m_uiLabelGameSpeed", &KVO_Option::m_uiLabelGameSpeed).Required();
    a_fields.Add("m_uiSliderMessageSpeed", &KVO_Option::m_uiSliderMessageSpeed).Required();
    a_fields.Add("m_uiLabelMessageSpeed", &KVO_Option::m_uiLabelMessageSpeed).Required();
    a_fields.Add("m_uiToggleGameSpeedOn", &KVO_Option::m_uiToggleGameSpeedOn).Required();
    a_fields.Add("m_uiToggleGameSpeedOff", &KVO_Option::m_uiToggleGameSpeedOff).Required();
    a_fields.Add("m_uiInitializeButton", &KVO_Option::m_uiInitializeButton).Required();
    a_fields.Add("m_particle", &KVO_Option::m_particle).Required();
    a_fields.Add("m_messageDemoTypewriter", &KVO_Option::m_messageDemoTypewriter).Required();
}

void KVO_Option::OnStart() {
    m_uiSliderResolution->Changed().Add(this, &KVO_Option::OnChangeResolution);
    m_uiSliderFrameRate->Changed().Add(this, &KVO_Option::OnChangeFrameRate);
    m_uiSliderBGMVol->Changed().Add(this, &KVO_Option::OnChangeBGMVol);
    m_uiSliderSEVol->Changed().Add(this, &KVO_Option::OnChangeSEVol);
    m_uiGameSpeed->Changed().Add(this, &KVO_Option::OnChangeGameSpeed);
    m_uiSliderMessageSpeed->Changed().Add(this, &KVO_Option::OnChangeMessageSpeed);
    m_uiButtonResolutionCheck->SetClickCallback([this] { return OnClickCheckResolution(); });
    m_uiInitializeButton->SetClickCallback([this] { return OnClickInitializeButton(); });
    // The sliders lie below this node, so their first report comes after this and finds the saved values.
    ShowSavedValues();
    // The saved rate counts as the one already applied, so leaving without touching the slider
    // does not set the resolution again.
    m_lastResolution = ResolutionRate();
    // Erasing is offered only when entry 2 of the scene log is the title.
    m_uiInitializeButton->SetActive(KVO_System::SceneManager()->GetSceneLog(2) == "Title");
    PlayWarm(*m_particle);
}

// The handlers go on the disable button of each switch, and pressing it turns that very switch on
// through TakeSwitch.
Task KVO_Option::OnPreSetup() {
    HideHeader();
    // Only now: a switch gives its buttons handlers of its own when it starts.
    m_uiToggleVSyncOn->DisableButton()->SetClickCallback([this] { return OnClickVSyncOn(); });
    m_uiToggleVSyncOff->DisableButton()->SetClickCallback([this] { return OnClickVSyncOff(); });
    m_uiToggleDispFPSOn->DisableButton()->SetClickCallback([this] { return OnClickDispFPSOn(); });
    m_uiToggleDispFPSOff->DisableButton()->SetClickCallback([this] { return OnClickDispFPSOff(); });
    m_uiToggleGameSpeedOn->DisableButton()->SetClickCallback([this] { return OnClickGameSpeedOn(); });
    m_uiToggleGameSpeedOff->DisableButton()->SetClickCallback([this] { return OnClickGameSpeedOff(); });
    // Follows the handlers for the same reason: the switches have started by now and can take
    // their state.
    ShowSavedSwitches();
    return {};
}

Task KVO_Option::CoEnd() {
    // Nothing is written when no setting was changed.
    if (m_isChanged) Saved().SaveLater(true);
    // Applies a rate that was chosen but not confirmed with the check button. After the button the
    // two are equal and nothing happens here.
    if (ResolutionRate() != m_lastResolution) ChangeResolution();
    return {};
}

// Moves each slider to its saved value, and the handlers then renew the labels. A saved rate of
// 0.65 becomes (0.65 - 0.3) * 1.4285715, about 0.5, which ResolutionRate turns back into 0.65.
void KVO_Option::ShowSavedValues() {
    m_uiSliderResolution->SetValue((Saved().GetFloat(kResolution)->GetValue() - kLeastResolution) * kPerResolutionSpan);
    MoveTo(*m_uiSliderFrameRate, Saved().GetIntValue(kFrameRate), Choices().frameRate.size());
    m_uiSliderBGMVol->SetValue(Saved().GetBGMVolume());
    m_uiSliderSEVol->SetValue(Saved().GetSEVolume());
    MoveTo(*m_uiGameSpeed, Saved().GetIntValue(kGameSpeed), Choices().GameSpeed.size());
    MoveTo(*m_uiSliderMessageSpeed, Saved().GetMessageSpeed(), Choices().messageSpeed.size());
}

// Of each On and Off pair, the one that matches the saved flag is enabled.
void KVO_Option::ShowSavedSwitches() {
    (Saved().GetFlag(kShowsFrameRate)->GetValue() ? m_uiToggleDispFPSOn : m_uiToggleDispFPSOff)->Enable();
    (Saved().GetFlag(kShowsSpeedButton)->GetValue() ? m_uiToggleGameSpeedOn : m_uiToggleGameSpeedOff)->Enable();
    ShowFrameRateWindow();
}

// Common path of the switch buttons. An entry that is not found is passed over and the switch
// still moves. m_isChanged is set directly, without the test in MarkChanged, since this runs on a
// click and not while values load.
Task KVO_Option::TakeSwitch(KVO_UIToggleSwitch& a_switch, std::string_view a_flag, bool a_value) {
    a_switch.Enable();
    if (KVO_List_UserDataFlag* flag = Saved().GetFlag(a_flag)) flag->SetValue(a_value);
    ShowFrameRateWindow();
    m_isChanged = true;
    return {};
}

Task KVO_Option::OnClickVSyncOn() {
    return TakeSwitch(*m_uiToggleVSyncOn, "", true);
}

Task KVO_Option::OnClickVSyncOff() {
    return TakeSwitch(*m_uiToggleVSyncOff, "", false);
}

// The On and Off buttons write opposite values to one flag, and the window follows at once.
Task KVO_Option::OnClickDispFPSOn() {
    return TakeSwitch(*m_uiToggleDispFPSOn, kShowsFrameRate, true);
}

Task KVO_Option::OnClickDispFPSOff() {
    return TakeSwitch(*m_uiToggleDispFPSOff, kShowsFrameRate, false);
}

// Stores whether the speed button is shown; the speed itself has its own entry, written by
// OnChangeGameSpeed.
Task KVO_Option::OnClickGameSpeedOn() {
    return TakeSwitch(*m_uiToggleGameSpeedOn, kShowsSpeedButton, true);
}

Task KVO_Option::OnClickGameSpeedOff() {
    return TakeSwitch(*m_uiToggleGameSpeedOff, kShowsSpeedButton, false);
}

// Reads the rate from the slider and not from the saved entry: 0 gives 0.3 and 1 gives 1.
float KVO_Option::ResolutionRate() const {
    return m_uiSliderResolution->Value() * kResolutionSpan + kLeastResolution;
}

// The one place where the resolution is applied. Remembering the rate keeps CoEnd from applying it
// a second time.
void KVO_Option::ChangeResolution() {
    m_lastResolution = ResolutionRate();
    KVO_System::GlobalCommand()->SetResolutionRate(m_lastResolution);
}

Task KVO_Option::OnClickCheckResolution() {
    ChangeResolution();
    return {};
}

// Stores and shows the rate while the slider moves, without applying it. At a rate of 0.5 the
// label reads 50%, and a default width of 1920 is shown as 960.
void KVO_Option::OnChangeResolution() {
    const float rate = ResolutionRate();
    const KVO_System& system = *KVO_System::Instance();
    Saved().GetFloat(kResolution)->SetValue(rate);
    m_uiLabelPerResolution->SetText(Truncated(rate * 100) + "%");
    m_uiLabelResolutionl->SetText(KVO_System::Localize()->GetText(
        "TXT_UI_SETTING_RESOLUTION_VALUE", {{"[width]", Truncated(system.DefaultScreenWidth() * rate)},
                                            {"[height]", Truncated(system.DefaultScreenHeight() * rate)}}));
    MarkChanged();
}

// The entry holds the index of the choice and not the frame rate, so reordering the table would
// change what a saved value means. The choice takes effect at once.
void KVO_Option::OnChangeFrameRate() {
    const int index = IndexAt(*m_uiSliderFrameRate, Choices().frameRate.size());
    Saved().GetInt(kFrameRate)->SetValue(index);
    KVO_System::GlobalCommand()->SetFrameRateIndex(index);
    m_uiLabelFrameRate->SetText(KVO_System::Localize()->GetText(
        "TXT_UI_SETTING_FRAMERATE_VALUE", {{"[fps]", std::to_string(Choices().frameRate.at(index))}}));
    MarkChanged();
}

// The volume is kept as the slider's own value; just the label is scaled to 100.
void KVO_Option::OnChangeBGMVol() {
    Saved().SetBGMVolume(m_uiSliderBGMVol->Value());
    m_uiLabelBGMVol->SetText(Truncated(m_uiSliderBGMVol->Value() * 100));
    MarkChanged();
}

void KVO_Option::OnChangeSEVol() {
    Saved().SetSEVolume(m_uiSliderSEVol->Value());
    m_uiLabelSEVol->SetText(Truncated(m_uiSliderSEVol->Value() * 100));
    // Lets the player hear the new volume. It comes after the volume is set, and the test keeps it
    // silent while the saved values are first shown.
    if (IsSetup()) ui::PlayCue("SE_ENTER");
    MarkChanged();
}

// The index also ends the text key, so each speed in the table needs a text with its number.
void KVO_Option::OnChangeGameSpeed() {
    const int index = IndexAt(*m_uiGameSpeed, Choices().GameSpeed.size());
    Saved().GetInt(kGameSpeed)->SetValue(index);
    m_uiLabelGameSpeed->SetText(ui::TextOf("TXT_UI_SETTING_GAME_SPEED_" + std::to_string(index)));
    MarkChanged();
}

void KVO_Option::OnChangeMessageSpeed() {
    // The running demonstration must end first, or two loops would restart the same typewriter.
    m_updateMessageSpeed.Stop();
    const int index = IndexAt(*m_uiSliderMessageSpeed, Choices().messageSpeed.size());
    Saved().SetMessageSpeed(index);
    m_uiLabelMessageSpeed->SetText(ui::TextOf("TXT_UI_SETTING_MESSAGE_SPEED_" + std::to_string(index)));
    // The index has to be stored before this, because the speed in letters is looked up from the
    // saved entry.
    m_messageDemoTypewriter->SetLettersPerSecond(static_cast<float>(Saved().GetMessageSpeedCharsPerSecond()));
    m_updateMessageSpeed = StartTask(CoUpdateMessageSpeed());
    MarkChanged();
}

// Types the sample again and again and does not end by itself; OnChangeMessageSpeed stops it
// through m_updateMessageSpeed.
Task KVO_Option::CoUpdateMessageSpeed() {
    for (;;) {
        m_messageDemoTypewriter->Restart();
        co_await WaitUntil([&] { return !m_messageDemoTypewriter->IsTyping(); });
        co_await Seconds(kDemoPause);
    }
}

// Asks twice, reusing one question with a new message, and a No to either leaves everything as it
// is. After that the erasing starts, and the move to the logo waits only for the notice to be
// answered, not for the dressing.
Task KVO_Option::OnClickInitializeButton() {
    Question erase{"TXT_UI_SETTING_INITIALIZE_TITLE", "TXT_UI_SETTING_INITIALIZE_MESSAGE", "TXT_UI_YES", "TXT_UI_NO"};
    co_await erase.CoAlert();
    if (!erase.m_isYes) co_return;
    erase.m_message = "TXT_UI_SETTING_INITIALIZE_MESSAGE2";
    co_await erase.CoAlert();
    if (!erase.m_isYes) co_return;

    // The root's task: she must be dressed to the end even if this screen is left.
    KVO_System::Instance()->StartTask(CoErase());
    Question done{"TXT_UI_NOTICE", "TXT_UI_SETTING_INITIALIZE_MESSAGE_RESULT", "TXT_UI_OK"};
    co_await done.CoAsk();
    KVO_System::SceneManager()->GotoScene(Scene::Logo);
}

/// The game is not launched again, so what the old entries had set is put back here.
Task KVO_Option::CoErase() {
    ui::PlayCue("SE_SHOP_SOLDOUT");
    // As this function is no coroutine, everything up to its return is done before StartTask gets
    // the task. The entries are therefore reset before the notice appears.
    Saved().ResetAll();
    // Moving the sliders sets off their handlers, which bring the frame rate, the volumes and the
    // message speed back in line. The resolution is left to CoEnd, which applies it if it differs.
    ShowSavedValues();
    ShowSavedSwitches();
    // Must follow the two calls above, whose handlers mark the screen as changed.
    m_isChanged = false;
    return KVO_System::CharaManager()->CoLoad(true, true, true);
}
