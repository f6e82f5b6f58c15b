#pragma once

#include <string>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "framework/Prelude.h"
#include "runner/player/RunnerState.h"

class RZT_JumpBoardCollider;

/// A springboard: sends the runner who lands on it into a jump, and moves its parts between two poses.
class RZT_JumpBoard : public Component {
public:
    enum class State { Default, RunningOn, JumpOn, Jumping };

    /// One moving part, in the poses 0 and 1.
    struct TransrationList {
        static void Describe(Fields<TransrationList>& a_fields);
        void Show(float a_pose) const;

        Ref<Node> m_targetObject;
        Vec3 m_startPosition{0};
        Vec3 m_endPosition{0};
        float m_startScaleX = 1;
        float m_endScaleX = 1;
        float m_startScaleY = 1;
        float m_endScaleY = 1;
        float m_startAngle = 0;
        float m_endAngle = 0;
    };

    /// The pose that the board approaches in a state. The rows are read by position.
    struct StateList {
        static void Describe(Fields<StateList>& a_fields);

        State m_state = State::Default;
        float m_value = 0;
    };

    static void Describe(Fields<RZT_JumpBoard>& a_fields);

    RunnerState ChangeState() const { return m_changeState; }
    /// The runner has jumped off.
    void Action();
    /// A lasting contact of the board's collider.
    void Touch(const Contact2D& a_contact);

    void OnUpdate() override;

private:
    Ref<RZT_JumpBoardCollider> m_jumpCollider;
    std::vector<TransrationList> m_transrationList;
    std::vector<StateList> m_stateList;
    RunnerState m_changeState = RunnerState::None;
    float m_jumpingTime = 1;
    std::string m_se;

    float m_value = 0;
    State m_state = State::Default;
    float m_time = 0;
};
