#pragma once

#include <string>
#include "engine/core/Component.h"

namespace engine {
class Animator;
}  // namespace engine

/// Base of every element that opens and closes with an animation, driven by its animator's bool "IsOpen".
class KVO_UIObject : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_UIObject>& a_fields);

    /// Switches the element on, which starts its opening.
    void Open();
    engine::Task CoOpen();
    void Close();
    /// Ends with the element switched off.
    engine::Task CoClose();
    /// The animation alone: no sound, no wait and no switching.
    void PlayOpenAnim();
    void PlayCloseAnim();
    void SetActive(bool a_isActive);

    /// Moves the element, which keeps its place on the screen and does not open again.
    void SetParent(engine::Node* a_parent);
    void DefaultParent();
    /// Records the present parent as the one to return to.
    void SetDefaultParent();

    engine::Animator* Animator() const;

    void OnEnable() override;
    void OnStart() override;

protected:
    engine::Ref<engine::Animator> m_animator;

private:
    engine::Task CoAnimateOpen();

    std::string m_openSEName;
    std::string m_closeSEName;
    bool m_isOpenEnabled = true;
    engine::Ref<engine::Node> m_defaultParent;
    engine::TaskHandle m_closing;
};
