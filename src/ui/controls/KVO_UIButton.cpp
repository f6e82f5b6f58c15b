/*
 * Turns clicks on the wrapped widget into a handler task, a global command and a cue, and keeps
 * the button's look in step with its state. OnCreate records the starting scale and text colours,
 * which later scaling and tinting take as their base. OnLateUpdate then moves the scale towards
 * the pressed or the initial one in each frame.
 */
#include "ui/controls/KVO_UIButton.h"

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "ui/Shortcuts.h"

namespace {

constexpr float kScaleRate = 16;
// Easing by a fraction only creeps up on its target, so below this distance the scale snaps to it
// and OnLateUpdate can return early.
constexpr float kScaleTolerance = 1e-4f;
constexpr float kDisabledShade = 0.5f;

}  // namespace

void KVO_UIButton::Describe(Fields<KVO_UIButton>& a_fields) {
    a_fields.Inherit<KVO_UIControl>();
    a_fields.Add("m_button", &KVO_UIButton::m_button).Required();
    a_fields.Add("m_textLabel", &KVO_UIButton::m_textLabel);
    a_fields.Add("m_textLabelList", &KVO_UIButton::m_textLabelList);
    a_fields.Add("m_spriteList", &KVO_UIButton::m_spriteList);
    a_fields.Add("m_textureList", &KVO_UIButton::m_textureList);
    a_fields.Add("m_buttonList", &KVO_UIButton::m_buttonList);
    a_fields.Add("m_pressedLabelOffset", &KVO_UIButton::m_pressedLabelOffset);
    a_fields.Add("m_pressedScale", &KVO_UIButton::m_pressedScale);
    a_fields.Add("m_isLockEnableObject", &KVO_UIButton::m_isLockEnableObject);
    a_fields.Add("m_isCheckEnableObject", &KVO_UIButton::m_isCheckEnableObject);
    a_fields.Add("m_se", &KVO_UIButton::m_se).Names("cue");
    a_fields.Add("m_globalCommand", &KVO_UIButton::m_globalCommand).Names("command");
    a_fields.Add("m_globalValueStringReplace", &KVO_UIButton::m_globalValueStringReplace);
    a_fields.Method("_OnClick", &KVO_UIButton::_OnClick);
}

void KVO_UIButton::OnCreate() {
    KVO_UIControl::OnCreate();
    // Drops handlers that are already on the widget, so that a click reaches _OnClick alone.
    m_button->Clicked().Clear();
    m_button->Clicked().Add(this, [this] { _OnClick(); });
    // Must be read before the first OnLateUpdate changes the scale, because this is the size a
    // released button returns to.
    m_initialScale = GetNode()->LocalScale();
    m_pressedLabel.Attach(m_textLabel, m_pressedLabelOffset);
    if (m_textLabel) m_defaultTextColor = m_textLabel->GetColor();
    ui::SetAllActive(m_isLockEnableObject, false);
    // Keeps one colour per extra label at the same index, which TintExtraLabels and the indexed
    // colour accessors rely on.
    for (const Ref<Label>& label : m_textLabelList) m_defaultTextColorList.push_back(label->GetColor());
}

void KVO_UIButton::OnEnable() {
    // Sets the label at once on enabling, without waiting for the next late update.
    m_pressedLabel.SetPressed(m_button->IsPressed());
}

void KVO_UIButton::OnLateUpdate() {
    const bool isPressed = m_button->IsPressed();
    m_pressedLabel.SetPressed(isPressed);

    const Vec3 target = isPressed ? m_pressedScale : m_initialScale;
    const Vec3 scale = GetNode()->LocalScale();
    if (scale == target) return;
    const bool hasArrived = glm::distance(scale, target) < kScaleTolerance;
    // Covers a share of the remaining distance that grows with the frame time: at 1/60 s it is
    // 16/60, about 0.27.
    GetNode()->SetLocalScale(hasArrived ? target : Lerp(scale, target, kScaleRate * Clock::Delta()));
}

// Emptying the other handler matters because _OnClick tries this kind first and runs just one of
// them.
void KVO_UIButton::SetClickCallback(Process a_handler) {
    m_clickCallback = std::move(a_handler);
    m_clickCallbackParam = nullptr;
}

void KVO_UIButton::SetClickCallback(ProcessParam a_handler, int a_param) {
    m_clickCallback = nullptr;
    m_clickCallbackParam = std::move(a_handler);
    m_callbackParam = a_param;
}

void KVO_UIButton::_OnClick() {
    // Clicks during a scene load are dropped whole, with no handler, command or cue.
    if (KVO_System::SceneManager()->IsLoading()) return;
    if (m_clickCallback) {
        // StartProcess may drop the handler while an earlier one runs; the command and the cue
        // below still follow.
        StartProcess(m_clickCallback);
    } else if (m_clickCallbackParam) {
        StartProcess(m_clickCallbackParam, m_callbackParam);
    }
    RunCommand();
    ui::PlayCue(m_se);
}

void KVO_UIButton::RunCommand() const {
    if (m_globalCommand.empty()) return;
    const std::string value = KVO_System::Parameter()->GetGlobalString(m_globalValueStringReplace);
    // With the command "open [value]" and a global string of "shop", this executes "open shop".
    KVO_System::GlobalCommand()->Exec(ui::ReplaceAll(m_globalCommand, "[value]", value));
}

bool KVO_UIButton::buttonEnabled() const {
    return m_button && m_button->IsInteractable();
}

void KVO_UIButton::SetButtonEnabled(bool a_isEnabled) {
    if (m_button) m_button->SetInteractable(a_isEnabled);
    // Shading a white text gives 0.5 in each colour channel. The multiplication is followed by
    // WithAlpha(1), so a disabled text stays opaque.
    SetTextColor(a_isEnabled ? m_defaultTextColor : (m_defaultTextColor * kDisabledShade).WithAlpha(1));
}

void KVO_UIButton::SetTextKey(std::string_view a_key) {
    if (m_textLabel) m_textLabel->SetText(ui::TextOf(a_key));
}

void KVO_UIButton::SetTextColor(Color a_color) {
    if (m_textLabel) m_textLabel->SetColor(a_color);
    TintExtraLabels(a_color);
}

void KVO_UIButton::SetDefaultColor() {
    if (m_textLabel) m_textLabel->SetColor(m_defaultTextColor);
    // White leaves the stored colours as they are, whereas SetTextColor would multiply the main
    // label's colour into them.
    TintExtraLabels(Color::White());
}

void KVO_UIButton::TintExtraLabels(Color a_tint) {
    // Runs over the stored colours and not the labels, so before OnCreate has filled that list
    // nothing is tinted.
    for (std::size_t index = 0; index < m_defaultTextColorList.size(); ++index) {
        m_textLabelList[index]->SetColor((m_defaultTextColorList[index] * a_tint).WithAlpha(1));
    }
}

// Only shows the lock objects and records the flag; whether the button takes clicks is up to
// SetButtonEnabled.
void KVO_UIButton::SetLock(bool a_isLock) {
    ui::SetAllActive(m_isLockEnableObject, a_isLock);
    m_isLock = a_isLock;
}

void KVO_UIButton::SetCheck(int a_index) {
    // With three marks, 0 to 2 are valid; -1 or 3 hides them all and makes IsCheck false.
    const bool hasMark = a_index >= 0 && a_index < std::ssize(m_isCheckEnableObject);
    m_checkIndex = hasMark ? a_index : -1;
    // All marks go off first, so the previous one need not be known.
    ui::SetAllActive(m_isCheckEnableObject, false);
    if (hasMark) m_isCheckEnableObject[a_index]->SetActive(true);
}

Button* KVO_UIButton::Widget() const {
    return m_button;
}
Label* KVO_UIButton::TextLabel() const {
    return m_textLabel;
}
Label* KVO_UIButton::GetTextLabelIndex(int a_index) const {
    // Like the other indexed getters, this uses at(), which throws std::out_of_range for a bad
    // index.
    return m_textLabelList.at(a_index);
}
Sprite* KVO_UIButton::GetSpriteIndex(int a_index) const {
    return m_spriteList.at(a_index);
}
Sprite* KVO_UIButton::GetTextureIndex(int a_index) const {
    return m_textureList.at(a_index);
}
KVO_UIButton* KVO_UIButton::GetButtonIndex(int a_index) const {
    return m_buttonList.at(a_index);
}
