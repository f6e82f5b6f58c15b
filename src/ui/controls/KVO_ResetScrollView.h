#pragma once

#include "framework/Prelude.h"

namespace engine {
class ScrollView;
}  // namespace engine

/// Puts a scroll view back to its top whenever it is shown.
class KVO_ResetScrollView : public Component {
public:
    static void Describe(Fields<KVO_ResetScrollView>& a_fields);

    void OnEnable() override;

private:
    Ref<ScrollView> m_scrollView;
};
