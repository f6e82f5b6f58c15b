#pragma once

#include "battle/character/Chara.h"

namespace LQM::Controller {

/// Base of the components that decide what a character does. Unless set up otherwise, it steers the one on its node.
template <class T>
class LQM_ControllerBase : public Component {
public:
    void Setup(T* a_chara) { m_targetChara = a_chara; }
    T* TargetChara() const { return m_targetChara; }

    void OnStart() override {
        if (!m_targetChara) m_targetChara = GetNode()->template Get<T>();
    }

private:
    Ref<T> m_targetChara;
};

class CommonController : public LQM_ControllerBase<LQM::Object::Character::Chara> {};

}  // namespace LQM::Controller
