#pragma once

#include <vector>
#include "engine/core/Component.h"

namespace engine {
class Animator;
}  // namespace engine

/// A row of stars, one for each win that a match needs.
class KVO_UIWinStar : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_UIWinStar>& a_fields);

    /// Shows the first stars and hides the rest.
    void SetCount(int a_count);
    void Win(int a_index);

private:
    std::vector<engine::Ref<engine::Animator>> m_winStarList;
};
