#pragma once

#include "engine/core/Component.h"

namespace engine {
class ScrollView;
}  // namespace engine

/// Puts a scroll view back to its top whenever it is shown.
class KVO_ResetScrollView : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_ResetScrollView>& a_fields);

    void OnEnable() override;

private:
    engine::Ref<engine::ScrollView> m_scrollView;
};
