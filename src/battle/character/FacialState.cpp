/*
 * Puts a facial state on the character's face by picking one of its expressions at random and
 * setting each part of the face from it. An expression can be forced for a time; a change refused
 * meanwhile is remembered by name, and Update() asks for it again when that time has run out.
 */
#include "battle/character/FacialState.h"

#include "battle/character/CharaBase.h"
#include "battle/effects/LQM_FeelEffect.h"

namespace LQM::State {

void FacialStateDataParamNode::Describe(Fields<FacialStateDataParamNode>& a_fields) {
    a_fields.Add("m_composure", &FacialStateDataParamNode::m_composure);
    a_fields.Add("m_mayuge", &FacialStateDataParamNode::m_mayuge);
    a_fields.Add("m_eyeR", &FacialStateDataParamNode::m_eyeR);
    a_fields.Add("m_eyeL", &FacialStateDataParamNode::m_eyeL);
    a_fields.Add("m_mouth", &FacialStateDataParamNode::m_mouth);
    a_fields.Add("m_eyePos", &FacialStateDataParamNode::m_eyePos);
    a_fields.Add("m_feel", &FacialStateDataParamNode::m_feel);
}

void FacialStateDataParam::Describe(Fields<FacialStateDataParam>& a_fields) {
    // A state has to bring its list, while the other two fields may be left out.
    a_fields.Add("m_facialList", &FacialStateDataParam::m_facialList).Required();
    a_fields.Add("m_time", &FacialStateDataParam::m_time);
    a_fields.Add("m_overTimeChangeState", &FacialStateDataParam::m_overTimeChangeState);
}

void FacialState::Setup(Object::CharaBase* a_chara, const Data& a_data) {
    m_chara = a_chara;
    LQM_State::Setup(a_data);
}

void FacialState::Update() {
    LQM_State::Update();
    if (!IsForceTime()) return;
    m_forceTime = std::max(m_forceTime - Clock::Delta(), 0.0f);
    if (!IsForceTime()) ChangeState(m_pendingChangeStateName);
}

bool FacialState::ChangeState(std::string_view a_stateName) {
    if (StateTime() < m_forceTime) {
        // Only the latest refused name is kept.
        m_pendingChangeStateName = a_stateName;
        return false;
    }
    if (!LQM_State::ChangeState(a_stateName)) return false;
    const auto& expressions = Row().m_facialList;
    // The upper bound is exclusive, so three expressions give an index from 0 to 2. With an empty
    // list the state still changes but the face stays as it was.
    if (!expressions.empty())
        Show(expressions[static_cast<size_t>(Random::Range(0, static_cast<int>(expressions.size())))]);
    // A name deferred earlier must not replace this newer state later.
    m_pendingChangeStateName.clear();
    return true;
}

bool FacialState::ChangeState(std::string_view a_stateName, float a_forceTime) {
    if (!ChangeState(a_stateName)) return false;
    // Set only after the change, which would otherwise be held back by its own forced time. If the
    // change is refused, the running time stays and a_forceTime is dropped.
    m_forceTime = a_forceTime;
    return true;
}

void FacialState::Show(const FacialStateDataParamNode& a_expression) {
    m_chara->SetFaceMayugeIndex(static_cast<int>(a_expression.m_mayuge));
    m_chara->SetFaceEyeRightIndex(static_cast<int>(a_expression.m_eyeR));
    m_chara->SetFaceEyeLeftIndex(static_cast<int>(a_expression.m_eyeL));
    m_chara->SetFaceMouthIndex(static_cast<int>(a_expression.m_mouth));
    m_chara->SetFaceEyePositionX(a_expression.m_eyePos.x);
    m_chara->SetFaceEyePositionY(a_expression.m_eyePos.y);
    // The emotion icon is optional.
    if (LQM_FeelEffect* feel = m_chara->Feel()) feel->Play(static_cast<int>(a_expression.m_feel));
}

}  // namespace LQM::State
