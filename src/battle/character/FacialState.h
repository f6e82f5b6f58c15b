#pragma once

#include "battle/state/LQM_State.h"
#include "battle/tables/BattleDefines.h"

namespace LQM::Object {
class CharaBase;
}

namespace LQM::State {

// The values are the indices of the face parts' shapes; `None` shows them all.
enum class FacialMayuge { None = -1, Normal, Anger, Sad, Heikou, Surprize };
enum class FacialEye { None = -1, Normal, Half, Close, Nico, Maru, X };
enum class FacialMouth { None = -1, Normal, Henoji, OpenS, OpenL, Surprize, LaughS, LaughL };

/// One expression.
struct FacialStateDataParamNode {
    static void Describe(Fields<FacialStateDataParamNode>& a_fields);

    int m_composure = 0;
    FacialMayuge m_mayuge = FacialMayuge::Normal;
    FacialEye m_eyeR = FacialEye::Normal;
    FacialEye m_eyeL = FacialEye::Normal;
    FacialMouth m_mouth = FacialMouth::Normal;
    Vec2 m_eyePos{0};
    LMQ_List_FeelDefine m_feel = LMQ_List_FeelDefine::Stop;
};

/// The expressions that a facial state picks from.
struct FacialStateDataParam {
    static void Describe(Fields<FacialStateDataParam>& a_fields);

    std::vector<FacialStateDataParamNode> m_facialList;
    float m_time = 0;
    std::string m_overTimeChangeState;
};

using FacialStateDataNode = LQM_StateDataNode<FacialStateDataParam>;
using FacialStateData = LQM_StateData<FacialStateDataNode>;

/// Drives a character's face and emotion icon.
class FacialState : public LQM_State<FacialStateDataNode> {
public:
    /// The character owns this machine.
    void Setup(Object::CharaBase* a_chara, const Data& a_data);
    void Update() override;
    /// False when a forced expression defers the change to its end.
    bool ChangeState(std::string_view a_stateName) override;
    /// The new expression is forced for that long.
    bool ChangeState(std::string_view a_stateName, float a_forceTime);
    bool IsForceTime() const { return m_forceTime > 0; }

private:
    void Show(const FacialStateDataParamNode& a_expression);

    Object::CharaBase* m_chara = nullptr;
    float m_forceTime = 0;
    std::string m_pendingChangeStateName;
};

}  // namespace LQM::State
