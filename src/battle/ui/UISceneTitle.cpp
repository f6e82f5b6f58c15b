/*
 * Shows one caption at a time from a single endless task. Open() and Close() only leave requests
 * in flags and m_message, and CoRun() picks them up between animations, so neither can cut an
 * animation short.
 */
#include "battle/ui/UISceneTitle.h"

#include "engine/animation/Animator.h"
#include "ui/Shortcuts.h"
#include "ui/displays/KVO_UIText.h"

namespace {

/// The name of both the animator's bool and its layer.
constexpr std::string_view kSceneTitle = "SceneTitle";

}  // namespace

void UISceneTitle::Describe(Fields<UISceneTitle>& a_fields) {
    a_fields.Add("m_animator", &UISceneTitle::m_animator).Required();
    a_fields.Add("m_text", &UISceneTitle::m_text).Required();
}

void UISceneTitle::Open(std::string a_message) {
    m_message = std::move(a_message);
    m_isRequestOpen = true;
}

void UISceneTitle::Close() {
    m_isRequestClose = true;
    m_isRequestOpen = false;
}

Task UISceneTitle::CoRun() {
    while (true) {
        co_await WaitUntil([&] { return m_isRequestOpen; });
        // A close left over from before must not dismiss the new caption.
        m_isRequestOpen = m_isRequestClose = false;
        const std::string shown = m_message;
        m_text->SetTextKey(shown);
        co_await CoAnimate(Phase::Opening, Phase::Open);

        // Asking for the caption already shown is swallowed here. If A is up and B is requested,
        // the texts differ, the loop ends with the request still set, and B opens once A has
        // closed. Of several waiting captions only the last is kept.
        while (!m_isRequestClose && m_message == shown) {
            m_isRequestOpen = false;
            co_await NextFrame();
        }
        co_await CoAnimate(Phase::Closing, Phase::Disable);
    }
}

Task UISceneTitle::CoAnimate(Phase a_during, Phase a_after) {
    m_phase = a_during;
    m_animator->SetBool(kSceneTitle, a_during == Phase::Opening);
    co_await ui::CoWaitAnimation(m_animator, m_animator->FindLayer(kSceneTitle));
    m_phase = a_after;
}
