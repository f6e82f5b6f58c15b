#pragma once

#include "framework/Prelude.h"

namespace engine {
class Animator;
class Label;
class ProgressBar;
}  // namespace engine

/// Shows the level and how near the mode's end is, and announces each new level.
class UILevelGauge : public Component {
public:
    static void Describe(Fields<UILevelGauge>& a_fields);

    void OnUpdate() override;

private:
    Ref<Label> m_levelText;
    Ref<ProgressBar> m_progress;
    /// Gets the trigger "LevelUp".
    Ref<Animator> m_announcer;
    Ref<Label> m_announcedText;
    int m_shownIndex = 0;
};
