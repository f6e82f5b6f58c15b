#pragma once

#include "framework/Prelude.h"

namespace engine {
class Label;
}  // namespace engine

/// Names the course and the stage that are being played.
class RZT_UIStageTitle : public Component {
public:
    static void Describe(Fields<RZT_UIStageTitle>& a_fields);

    void OnEnable() override;

private:
    Ref<Label> m_label;
    Ref<Label> m_courseLabel;
};
