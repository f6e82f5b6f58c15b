#pragma once

#include <string>
#include <vector>
#include "ui/talk/TalkWindow.h"

/// A talk window that a scene can hold, in three frame styles. A new page replaces the last one at once.
class GOZ_UIMessageWindow : public TalkWindow {
public:
    enum class WindowStyle { Normal, Cloud, Spike };

    /// One style: its frame and the places its arrow can take.
    struct Window {
        static void Describe(Fields<Window>& a_fields);

        Ref<Node> m_windowStyle;
        std::vector<Ref<Node>> m_arrow;
    };

    static constexpr int ArrowDisable = -1;

    static void Describe(Fields<GOZ_UIMessageWindow>& a_fields);
    static std::string ConvertMessageTag(std::string a_text);

    /// Opens the page, and waits until the reader has ended it or it has been closed.
    Task CoOpen(std::string a_name, std::string a_message, WindowStyle a_style, int a_locator = ArrowDisable);
    Task CoClose();

    void SetVisible(bool a_isVisible) { ShowPanel(a_isVisible, a_isVisible); }
    void SetTypewriterEffectSpeed(int a_charsPerSecond);
    void DisableTypewriterEffect();
    void SetTalkerNameColor(Color a_color);
    void SetTalkerNameColor(Color a_main, Color a_outline);

    void OnCreate() override;

private:
    Typewriter* TappedTypewriter() const override;
    void ShowNextPageMark(bool a_isShown) override;
    void ShowStyle(WindowStyle a_style, int a_locator);

    Ref<Label> m_nameLabel;
    Ref<Label> m_messageLabel;
    Ref<Typewriter> m_typewriterEffect;
    std::vector<Window> m_window;
    Ref<engine::Animator> m_nextPageAnimator;
    std::string m_nextPageAnimName;
};
