#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

/// Shows the rainbow stars of this run, or those that are saved for the stage.
class RZT_UIRainbowStar : public Component {
public:
    static void Describe(Fields<RZT_UIRainbowStar>& a_fields);

    void OnEnable() override { m_isSetup = m_isEnd = false; }
    void OnStep() override;

private:
    void FireOnCollected(std::string_view a_trigger, bool a_isSaved);
    Task CoLose();

    bool m_isOnce = false;     ///< Shows them as they are when it is enabled.
    bool m_isAchieve = false;  ///< With m_isOnce: the saved ones.
    std::vector<Ref<Animator>> m_animList;

    bool m_isSetup = false;
    bool m_isEnd = false;
};
