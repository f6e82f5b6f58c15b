#pragma once

#include <vector>
#include "framework/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

/// A row of stars, one for each win that a match needs.
class KVO_UIWinStar : public Component {
public:
    static void Describe(Fields<KVO_UIWinStar>& a_fields);

    /// Shows the first stars and hides the rest.
    void SetCount(int a_count);
    void Win(int a_index);

private:
    std::vector<Ref<engine::Animator>> m_winStarList;
};
