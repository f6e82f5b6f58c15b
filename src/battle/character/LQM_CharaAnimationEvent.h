#pragma once

#include "framework/Prelude.h"

namespace LQM::Object::Character {
class Chara;
}

namespace LQM {

/// Sits on a character's animated model, and passes the clips' events and tint on to the character.
class LQM_CharaAnimationEvent : public Component {
public:
    static void Describe(Fields<LQM_CharaAnimationEvent>& a_fields);

    void SetFacial(const std::string& a_name);
    void SetDisableHead();
    void SetEnableHead();
    /// These two do nothing: clips drive the flag themselves.
    void EnableMaterialAnimation() {}
    void DisableMaterialAnimation() {}

    /// Comes after the character's own tint, so a clip's wins.
    void OnLateUpdate() override;

private:
    Ref<LQM::Object::Character::Chara> m_chara;
    bool m_isEnableMaterialAnimation = false;
    Color m_maskColor;
    float m_maskBalue = 0;
};

}  // namespace LQM
