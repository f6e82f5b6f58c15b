#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "framework/Prelude.h"

namespace LQM {

class Pauser;

/// The stack of modes that change how time runs. Requests are queued, and applied after the frame's updates.
class LQM_TimeManager : public Component {
public:
    enum class ControlType { Normal, PauseMenu, SpecialArts, FastFoward, Zone };
    using PauserList = std::vector<Ref<Pauser>>;
    using Callback = std::function<void(const PauserList& a_exempt)>;

    struct ControlParam {
        ControlType m_controlType = ControlType::Normal;
        PauserList m_pauserBlackList;  ///< Exempt from the pause that the mode makes.
    };

    void SetCallback(ControlType a_type, Callback a_start, Callback a_end);
    void RequestStartControlType(ControlType a_type, PauserList a_exempt = {});
    /// Dropped unless that mode is on top when its turn comes.
    void RequestEndControlType(ControlType a_type);
    void EndAll() {}
    const std::optional<ControlParam>& CurrentControlParam() const { return m_currentControlParam; }
    /// The mode is somewhere on the stack.
    bool IsInForce(ControlType a_type) const;

    void OnStart() override;

private:
    static constexpr std::size_t kControlTypeCount = 5;
    using Callbacks = std::array<Callback, kControlTypeCount>;

    static void Run(const Callbacks& a_callbacks, const ControlParam& a_mode);
    Task CoApplyRequests();
    void End(ControlType a_type);
    void Start(ControlParam a_mode);

    std::vector<ControlParam> m_typeStack;
    std::vector<ControlParam> m_pendingStartControlTypeQueue;
    std::vector<ControlType> m_pendingEndControlTypeQueue;
    std::optional<ControlParam> m_currentControlParam;
    Callbacks m_startControlTypeCallback;
    Callbacks m_endControlTypeCallback;
};

}  // namespace LQM
