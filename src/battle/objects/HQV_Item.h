#pragma once

#include "battle/objects/ObjectBase.h"
#include "battle/tables/BattleDefines.h"
#include "engine/physics/ContactListener.h"

namespace LQM::Object {

/// A pickup that heals the player's character when she touches it, and then hides until it is dropped again.
class HQV_Item : public ObjectBase, public ContactListener3D {
public:
    static void Describe(Fields<HQV_Item>& a_fields);

    void OnContactStay(const Contact3D& a_contact) override;

private:
    float m_lifeTime = 0;
    /// Percent of her full life.
    int m_cureRate = 0;
    LMQ_List_ReactionSerifTypeDefine m_reaction = LMQ_List_ReactionSerifTypeDefine::None;
    std::string m_seName;
    std::string m_effectName;
};

}  // namespace LQM::Object
