#pragma once

#include <string>
#include "engine/input/PointerListener.h"
#include "framework/Prelude.h"

namespace engine {
class Animator;
class HitArea;
class Label;
class SortGroup;
class Typewriter;
}  // namespace engine

/// What the speech balloon and the talk window share: a page is typed out, a first tap completes its text and a
/// second one ends it. The hit area that takes those taps is on this component's own node.
class TalkWindow : public Component, public PointerListener {
public:
    static void Describe(Fields<TalkWindow>& a_fields);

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
    virtual Typewriter* TappedTypewriter() const = 0;
    virtual void ShowNextPageMark(bool a_isShown) = 0;

    void Listen(Typewriter& a_typewriter);
    void BeginPage(Typewriter& a_typewriter, Label* a_label, const std::string& a_message);
    /// Also starts the window's closing animation.
    void EndPage();
    void ShowPanel(bool a_isShown, bool a_takesTaps);
    bool IsWindowShown() const;

    Ref<engine::Animator> m_windowAnimator;
    std::string m_windowAnimName;
    Ref<HitArea> m_collider;
    bool m_active = false;
    bool m_isPlayingTypeWriter = false;

private:
    Ref<SortGroup> m_panel;
    int m_initialLayer = 0;
    int m_initialDepth = 0;
    bool m_windowPressed = false;
};
