#pragma once

#include <string>
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/input/PointerListener.h"

namespace engine {
class Animator;
class HitArea;
class Label;
class SortGroup;
class Typewriter;
}  // namespace engine

/// What the speech balloon and the talk window share: a page is typed out, a first tap completes its text and a
/// second one ends it. The hit area that takes those taps is on this component's own node.
class TalkWindow : public engine::Component, public engine::PointerListener {
public:
    static void Describe(engine::Fields<TalkWindow>& a_fields);

    /// The page has been opened, and neither ended by the reader nor closed.
    bool IsPlaying() const { return m_active; }
    bool IsPlayingTypeWriter() const { return m_isPlayingTypeWriter; }
    void SetDrawOrder(int a_layer, int a_depth);
    void ResetDrawOrder() { SetDrawOrder(m_initialLayer, m_initialDepth); }

    void _OnWindowPress();
    void _OnWindowRelease();
    void _OnTypewriterFinished();

    void OnCreate() override;
    void OnPress(bool a_isDown) override;

protected:
    /// The typewriter of the page, or null while the page takes no taps.
    virtual engine::Typewriter* TappedTypewriter() const = 0;
    virtual void ShowNextPageMark(bool a_isShown) = 0;

    void Listen(engine::Typewriter& a_typewriter);
    void BeginPage(engine::Typewriter& a_typewriter, engine::Label* a_label, const std::string& a_message);
    /// Also starts the window's closing animation.
    void EndPage();
    void ShowPanel(bool a_isShown, bool a_takesTaps);
    bool IsWindowShown() const;

    engine::Ref<engine::Animator> m_windowAnimator;
    std::string m_windowAnimName;
    engine::Ref<engine::HitArea> m_collider;
    bool m_active = false;
    bool m_isPlayingTypeWriter = false;

private:
    engine::Ref<engine::SortGroup> m_panel;
    int m_initialLayer = 0;
    int m_initialDepth = 0;
    bool m_windowPressed = false;
};
