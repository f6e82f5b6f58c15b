#pragma once

#include <optional>
#include <vector>

#include "framework/Prelude.h"

namespace LQM {

/// Freezes its node's subtree for a pause by disabling whatever acts there; what is only seen or touched stays.
class Pauser : public Component {
public:
    /// Every pauser that has started, in that order.
    static void Pause();
    static void Resume();

    using Component::OnPause;
    void OnPause();
    /// Enables exactly what OnPause disabled.
    void OnResume();
    bool IsPause() const { return pauseBehavs.has_value(); }

    void OnStart() override;
    void OnDestroy() override;

private:
    static inline RunStatic<std::vector<Ref<Pauser>>> targets;

    std::optional<std::vector<Ref<Component>>> pauseBehavs;
};

}  // namespace LQM
