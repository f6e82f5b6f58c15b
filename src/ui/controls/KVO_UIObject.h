#pragma once

#include <string>
#include "framework/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

/// Base of every element that opens and closes with an animation, driven by its animator's bool "IsOpen".
class KVO_UIObject : public Component {
public:
    static void Describe(Fields<KVO_UIObject>& a_fields);

    /// Switches the element on, which starts its opening.
    void Open();
    Task CoOpen();
    void Close();
    /// Ends with the element switched off.
    Task CoClose();
    /// The animation alone: no sound, no wait and no switching.
    void PlayOpenAnim();
    void PlayCloseAnim();
    void SetActive(bool a_isActive);

    /// Moves the element, which keeps its place on the screen and does not open again.
    void SetParent(Node* a_parent);
    void DefaultParent();
    /// Records the present parent as the one to return to.
    void SetDefaultParent();

    engine::Animator* Animator() const;

    void OnEnable() override;
    void OnStart() override;

protected:
    Ref<engine::Animator> m_animator;

private:
    std::string m_openSEName;
    std::string m_closeSEName;
    bool m_isOpenEnabled = true;
    Ref<Node> m_defaultParent;
    TaskHandle m_closing;
    /// Keeps the opening that Open sets off from sounding the cue a second time.
    bool m_isInsideOpen = false;
};
