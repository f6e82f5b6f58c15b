#pragma once

#include "battle/character/CharaStateData.h"

namespace LQM::Object::Character {
class Chara;
}

namespace LQM::State {

/// Drives a character's actions: animation, walking, gravity, damage and death.
class CharaState : public LQM_State<CharaStateDataNode> {
public:
    /// The character owns this machine.
    void Setup(Object::Character::Chara* a_chara, const Data& a_data);
    void Update() override;
    bool ChangeState(std::string_view a_stateName) override;

private:
    void EnterMotion();
    void EnterTechnique();
    void ReportDefeat();
    void CheckAnimationEnd();
    void CheckRestingFace();

    Object::Character::Chara* m_chara = nullptr;
    /// Entered since the last update, so the animator still shows the state before.
    bool m_isStartAnimation = false;
    /// The resting face has been restored in this state, or must not be.
    bool m_isReturnDefaultFacial = false;
};

}  // namespace LQM::State
