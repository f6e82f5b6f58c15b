#pragma once

#include <string>
#include <vector>
#include "ui/talk/TalkWindow.h"

namespace engine {
class Camera;
class Tween;
}  // namespace engine

class KVO_UIButton;

/// The game's one speech balloon, in seven styles. A page opened while it shows swaps in with an animation.
class KVO_UIBalloon : public TalkWindow {
public:
    enum class WindowStyle { Normal, Spike, Monologue, Face, FaceSpike, Ingame, IngameTop };

    /// One style: its frame, its parts and its settings.
    struct Window {
        static void Describe(Fields<Window>& a_fields);

        Ref<Node> m_windowStyle;
        Ref<Node> m_arrow;
        Ref<Label> m_nameLabel;
        /// Hidden while the name is empty.
        Ref<Node> m_namePlate;
        Ref<Label> m_messageLabel;
        Ref<Typewriter> m_typewriterEffect;
        Ref<Tween> m_nextPageTween;
        Ref<KVO_UIButton> m_skipButton;
        bool m_isCollision = false;
        bool m_isFaceCamera = false;
    };

    static void Describe(Fields<KVO_UIBalloon>& a_fields);

    /// Name and message are texts, not keys.
    void Open(std::string a_name, std::string a_message, WindowStyle a_style, bool a_isArrowEnabled);
    void Open(std::string a_name, std::string a_message, int a_style, bool a_isArrowEnabled);
    /// Opens the page, and waits until the reader has ended it or it has been closed.
    Task CoOpen(std::string a_name, std::string a_message, WindowStyle a_style, bool a_isArrowEnabled = true);
    /// After Open: taps on this page go to the game beneath it, for one in which every tap counts.
    void LetTapsThrough();
    void Close();
    Task CoClose();
    /// The message of the page that shows, or that a swap is about to show.
    const std::string& Message() const { return m_page.m_message; }
    /// Shows every style for one frame, so that all of them have started.
    Task CoSetup();

    void SetName(const std::string& a_name);
    void SetTalkerNameColor(Color a_color);
    void SetVisible(bool a_isVisible);
    void SetTypewriterEffectSpeed(int a_charsPerSecond);
    /// Later pages of the active style show their text at once.
    void DisableTypewriterEffect();

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct Page {
        std::string m_name;
        std::string m_message;
        WindowStyle m_style = WindowStyle::Normal;
        bool m_isArrowEnabled = true;
        bool m_isAwaited = false;
        bool m_letsTapsThrough = false;
    };

    Typewriter* TappedTypewriter() const override;
    void ShowNextPageMark(bool a_isShown) override;

    Task CoCloseOpen();
    void ShowPage();
    void ShowStyle();
    void ShowTapArea();
    void ShowName();
    void ShowFaceCamera(bool a_isShown);
    void Hide();

    std::vector<Window> m_window;
    /// Where the frames that take taps lie.
    Rect m_frameArea;
    Ref<Camera> m_faceCamera;
    std::string m_faceNodeName = "CHR_KEL_FACE_BASE";
    Vec3 m_aspect_4_3_position{0};
    float m_aspect_4_3_scale = 1;
    Vec3 m_aspect_16_9_position{0};
    float m_aspect_16_9_scale = 1;

    /// The page that shows, or that a swap is about to show.
    Page m_page;
    const Window* m_activeWindow = nullptr;
    Ref<Node> m_faceNode;
    TaskHandle m_swap;
};
