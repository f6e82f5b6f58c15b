/*
 * Shows speech pages in one of several frames, with an optional portrait camera that follows a
 * face in the scene. Open stores the page in m_page; if the balloon is hidden the page shows at
 * once, otherwise a swap animation runs first and ShowPage then reads m_page. So m_page may
 * already describe the coming page while m_activeWindow still points at the old frame, and code
 * that touches both has to check m_swap. Closing stops the swap before it ends the page.
 */
#include "ui/talk/KVO_UIBalloon.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/input/HitArea.h"
#include "engine/text/Label.h"
#include "engine/widgets/Typewriter.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"

namespace {

constexpr std::string_view kSwapTrigger = "OutIn";
constexpr float kTallness_4_3 = 4.0f / 3;
constexpr float kTallness_16_9 = 16.0f / 9;

/// 0 on a 4:3 screen, and 1 on one of 16:9 or taller.
float ScreenTallness() {
    // The inverse of the aspect is height over width. A 1000 by 1600 screen gives 1.6, which lies
    // 0.6 of the way from 4:3 to 16:9.
    return InverseLerp(kTallness_4_3, kTallness_16_9, 1 / Screen::Aspect());
}

}  // namespace

void KVO_UIBalloon::Window::Describe(Fields<Window>& a_fields) {
    a_fields.Add("m_windowStyle", &Window::m_windowStyle).Required();
    a_fields.Add("m_arrow", &Window::m_arrow);
    a_fields.Add("m_nameLabel", &Window::m_nameLabel);
    a_fields.Add("m_namePlate", &Window::m_namePlate);
    a_fields.Add("m_messageLabel", &Window::m_messageLabel);
    a_fields.Add("m_typewriterEffect", &Window::m_typewriterEffect).Required();
    a_fields.Add("m_nextPageTween", &Window::m_nextPageTween);
    a_fields.Add("m_skipButton", &Window::m_skipButton);
    a_fields.Add("m_isCollision", &Window::m_isCollision);
    a_fields.Add("m_isFaceCamera", &Window::m_isFaceCamera);
}

void KVO_UIBalloon::Describe(Fields<KVO_UIBalloon>& a_fields) {
    a_fields.Inherit<TalkWindow>();
    a_fields.Add("m_window", &KVO_UIBalloon::m_window).Required();
    a_fields.Add("m_frameArea", &KVO_UIBalloon::m_frameArea);
    a_fields.Add("m_faceCamera", &KVO_UIBalloon::m_faceCamera);
    a_fields.Add("m_faceNodeName", &KVO_UIBalloon::m_faceNodeName);
    a_fields.Add("m_aspect_4_3_position", &KVO_UIBalloon::m_aspect_4_3_position);
    a_fields.Add("m_aspect_4_3_scale", &KVO_UIBalloon::m_aspect_4_3_scale);
    a_fields.Add("m_aspect_16_9_position", &KVO_UIBalloon::m_aspect_16_9_position);
    a_fields.Add("m_aspect_16_9_scale", &KVO_UIBalloon::m_aspect_16_9_scale);
}

void KVO_UIBalloon::OnCreate() {
    TalkWindow::OnCreate();
    // Any style can become active later, so every typewriter is listened to from the start.
    for (const Window& window : m_window) Listen(*window.m_typewriterEffect);
    GetNode()->SetActive(false);
}

Task KVO_UIBalloon::CoSetup() {
    GetNode()->SetActive(true);
    for (const Window& window : m_window) window.m_windowStyle->SetActive(true);
    co_await NextFrame();
    // Finishes by hiding every frame and the balloon itself, so run it before the first page, not
    // while one shows.
    for (const Window& window : m_window) window.m_windowStyle->SetActive(false);
    GetNode()->SetActive(false);
}

void KVO_UIBalloon::Open(std::string a_name, std::string a_message, int a_style, bool a_isArrowEnabled) {
    // Checked against the windows that are filled in. With seven of them, 6 is IngameTop, while 7
    // or -1 falls back to Normal.
    const bool isKnown = a_style >= 0 && a_style < std::ssize(m_window);
    Open(std::move(a_name), std::move(a_message), isKnown ? static_cast<WindowStyle>(a_style) : WindowStyle::Normal,
         a_isArrowEnabled);
}

void KVO_UIBalloon::Open(std::string a_name, std::string a_message, WindowStyle a_style, bool a_isArrowEnabled) {
    // Replacing the whole page also clears m_isAwaited and m_letsTapsThrough, so neither carries
    // over from the page before.
    m_page = {std::move(a_name), std::move(a_message), a_style, a_isArrowEnabled};
    if (!IsWindowShown()) return ShowPage();
    // The page counts as playing from now on, so that nobody takes the swap for its end.
    m_active = true;
    // A running swap reads m_page only when its animation ends. If B is opened over A, and C
    // during that swap, C appears and B is never shown.
    if (!m_swap.IsRunning()) m_swap = StartTask(CoCloseOpen());
}

Task KVO_UIBalloon::CoOpen(std::string a_name, std::string a_message, WindowStyle a_style, bool a_isArrowEnabled) {
    Open(std::move(a_name), std::move(a_message), a_style, a_isArrowEnabled);
    // Set after Open, which would have cleared it. Without a swap, the page already shows with the
    // smaller tap area, so that is laid out again. With one, ShowPage does it later, and the old
    // frame is left alone.
    m_page.m_isAwaited = true;
    if (!m_swap.IsRunning()) ShowTapArea();
    co_await WaitUntil([&] { return !m_active; });
}

void KVO_UIBalloon::LetTapsThrough() {
    m_page.m_letsTapsThrough = true;
    // During a swap the flag just waits in m_page for ShowPage to apply it.
    if (!m_swap.IsRunning()) ShowTapArea();
}

Task KVO_UIBalloon::CoCloseOpen() {
    m_windowAnimator->SetTrigger(kSwapTrigger);
    co_await ui::CoWaitAnimation(m_windowAnimator);
    ShowPage();
}

void KVO_UIBalloon::ShowPage() {
    GetNode()->SetActive(true);
    // A swap stopped by Hide may leave its trigger set, which would then play the animation on
    // this page.
    m_windowAnimator->ResetTrigger(kSwapTrigger);
    // Comes first because it picks m_activeWindow, which the steps below follow without a test.
    ShowStyle();
    ShowTapArea();
    ShowName();
    BeginPage(*m_activeWindow->m_typewriterEffect, m_activeWindow->m_messageLabel, m_page.m_message);
    ShowFaceCamera(m_activeWindow->m_isFaceCamera);
}

void KVO_UIBalloon::ShowStyle() {
    // Points into m_window, so that list must not be resized once a page has been shown. at()
    // throws if the style has no entry.
    m_activeWindow = &m_window.at(static_cast<std::size_t>(m_page.m_style));
    for (const Window& window : m_window) window.m_windowStyle->SetActive(&window == m_activeWindow);
    if (m_activeWindow->m_arrow) m_activeWindow->m_arrow->SetActive(m_page.m_isArrowEnabled);
}

// A page that holds the game up takes a tap anywhere, and can be skipped. Play goes on around any other.
void KVO_UIBalloon::ShowTapArea() {
    m_collider->SetEnabled(m_activeWindow->m_isCollision);
    m_collider->SetPassesTapOn(m_page.m_letsTapsThrough);
    // The rectangle is centred on the origin: a 1080 by 1920 screen gives a corner at (-540, -960)
    // and the full size.
    m_collider->SetRect(m_page.m_isAwaited ? Rect{-Screen::Size() / 2.0f, Screen::Size()} : m_frameArea);
    for (const Window& window : m_window) {
        if (window.m_skipButton) window.m_skipButton->SetActive(&window == m_activeWindow && m_page.m_isAwaited);
    }
}

void KVO_UIBalloon::ShowName() {
    if (m_activeWindow->m_nameLabel) m_activeWindow->m_nameLabel->SetText(m_page.m_name);
    if (m_activeWindow->m_namePlate) m_activeWindow->m_namePlate->SetActive(!m_page.m_name.empty());
}

void KVO_UIBalloon::ShowNextPageMark(bool a_isShown) {
    if (!m_activeWindow || !m_activeWindow->m_nextPageTween) return;
    // A page that passes its taps on doesn't ask the reader for one, so its mark stays hidden.
    m_activeWindow->m_nextPageTween->GetNode()->SetActive(a_isShown && !m_page.m_letsTapsThrough);
    if (a_isShown) m_activeWindow->m_nextPageTween->PlayForward();
}

Typewriter* KVO_UIBalloon::TappedTypewriter() const {
    // During a swap the active window is still the old one, so a tap must not reach its
    // typewriter.
    const bool takesTaps = m_activeWindow && m_activeWindow->m_isCollision && !m_swap.IsRunning();
    return takesTaps ? m_activeWindow->m_typewriterEffect.Ptr() : nullptr;
}

void KVO_UIBalloon::Close() {
    Hide();
    ShowFaceCamera(false);
}

Task KVO_UIBalloon::CoClose() {
    // Without an active window no page has ever been shown, so there is nothing to animate.
    if (!m_activeWindow) co_return;
    Hide();
    co_await ui::CoWaitAnimation(m_windowAnimator);
    // Another page may have been opened during the closing animation, and its portrait must not be
    // switched off.
    if (!IsWindowShown()) ShowFaceCamera(false);
}

void KVO_UIBalloon::Hide() {
    // Stopped first, or the swap would bring up its page after the balloon was closed.
    m_swap.Stop();
    EndPage();
    if (m_activeWindow && m_activeWindow->m_skipButton) m_activeWindow->m_skipButton->SetActive(false);
}

void KVO_UIBalloon::ShowFaceCamera(bool a_isShown) {
    if (!m_faceCamera) return;
    m_faceCamera->GetNode()->SetActive(a_isShown);
    // Looked up anew each time the portrait is shown. Clearing it on hiding stops OnLateUpdate
    // from following the face.
    m_faceNode = a_isShown ? TheWorld().FindNode(m_faceNodeName) : nullptr;
    if (!a_isShown) return;
    // This position lasts only while no face node is found, for OnLateUpdate otherwise moves the
    // camera to the face. The size set below holds either way.
    m_faceCamera->GetNode()->SetLocalPosition(Lerp(m_aspect_4_3_position, m_aspect_16_9_position, ScreenTallness()));
    m_faceCamera->SetSize(Lerp(m_aspect_4_3_scale, m_aspect_16_9_scale, ScreenTallness()));
}

// The camera takes the face's scale too, so the portrait is the same however large the figure stands in the scene.
void KVO_UIBalloon::OnLateUpdate() {
    if (!m_faceNode || !m_faceCamera) return;
    m_faceCamera->GetNode()->SetWorldPosition(m_faceNode->WorldPosition() + Vec3(0, 0, -1));
    // Height alone sets both axes, and its sign is dropped: a face scaled (-2, 2, 1) gives the
    // camera (2, 2, 1), so a mirrored figure doesn't flip the camera.
    m_faceCamera->GetNode()->SetLocalScale(Vec3(Vec2(std::abs(m_faceNode->WorldScale().y)), 1));
}

void KVO_UIBalloon::SetName(const std::string& a_name) {
    if (!m_activeWindow) return;
    // Kept in the page too, so a swap under way still shows this name when it ends.
    m_page.m_name = a_name;
    ShowName();
}

void KVO_UIBalloon::SetTalkerNameColor(Color a_color) {
    // Colours only the active style's label; the labels of other styles keep theirs.
    if (!m_activeWindow || !m_activeWindow->m_nameLabel) return;
    m_activeWindow->m_nameLabel->SetOutline(0);
    m_activeWindow->m_nameLabel->SetColor(a_color);
}

void KVO_UIBalloon::SetVisible(bool a_isVisible) {
    const bool takesTaps = m_activeWindow && m_activeWindow->m_isCollision;
    ShowPanel(a_isVisible, takesTaps && a_isVisible);
    if (!takesTaps) ShowFaceCamera(false);
}

void KVO_UIBalloon::SetTypewriterEffectSpeed(int a_charsPerSecond) {
    // Set on every style, so the speed holds whichever one the next page uses.
    for (const Window& window : m_window)
        window.m_typewriterEffect->SetLettersPerSecond(static_cast<float>(a_charsPerSecond));
}

void KVO_UIBalloon::DisableTypewriterEffect() {
    if (!m_activeWindow) return;
    // Completes the current text before the effect goes off, so the page isn't left half written.
    m_activeWindow->m_typewriterEffect->Finish();
    m_activeWindow->m_typewriterEffect->SetEnabled(false);
    m_isPlayingTypeWriter = false;
}
