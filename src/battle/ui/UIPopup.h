#pragma once

#include "framework/Prelude.h"

namespace engine {
class Animator;
class Button;
class Label;
class ScrollView;
}  // namespace engine

/// The battle's modal pop-up. Open it, wait while `IsActive()`, then read `IsDecide()`.
class UIPopup : public Component {
public:
    static void Describe(Fields<UIPopup>& a_fields);

    /// Does nothing while it is up already.
    void Open();
    void Open(std::string_view a_titleKey, std::string_view a_messageKey);
    /// Closes without a sound or an answer.
    void Close();

    bool IsActive() const { return GetNode()->IsActive(); }
    bool IsDecide() const { return m_isDecide; }
    /// True between the end of the opening and the press that closes it.
    bool IsEnableButton() const { return m_isEnableButton; }

    void OnDecideButton() { Answer(true, m_enterSE); }
    void OnCancelButton() { Answer(false, m_cancelSE); }

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

protected:
    virtual void PreOpen() {}
    /// A frame into the opening, when the contents are laid out.
    virtual void BeginOpen() {}
    virtual void PostClose() {}

    /// Animates the window in or out, and nothing else.
    void SetShown(bool a_isShown);

    Ref<Label> m_titleText;
    Ref<ScrollView> m_scrollRect;

private:
    Task CoOpen();
    Task CoClose();
    Task CoWaitAnimation();
    void Answer(bool a_isDecide, const std::string& a_se);

    Ref<Animator> m_animator;
    std::string m_animLayerName = "Base";
    std::string m_openAnimKey = "IsOpen";
    std::string m_openSE;
    std::string m_enterSE;
    std::string m_cancelSE;
    Ref<Button> m_decideButton;
    Ref<Button> m_cancelButton;
    Ref<Label> m_messageText;

    bool m_isDecide = false;
    bool m_isEnableButton = false;
    /// The scene in which it was opened; none while it is closed.
    std::optional<std::string> m_openedIn;
    TaskHandle m_transition;
};
