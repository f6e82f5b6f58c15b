#pragma once

#include <string_view>
#include <vector>

#include "battle/tables/BattleDefines.h"
#include "framework/Prelude.h"

namespace LQM::Controller {
class PlayerController;
}
namespace LQM::Object::Character {
class Chara;
}

namespace LQM {

/// Creates the battle's characters with their controllers, and keeps a register of those present at its set-up.
class CharaManager {
public:
    using Chara = Object::Character::Chara;

    /// A manual character becomes the player's. It starts at `a_start`, when there is one.
    Chara* CreateChara(int a_charaId, int a_index, std::string_view a_styleName, Node* a_start, Node* a_home,
                       Node* a_escape, Node* a_target, bool a_isManual);
    Chara* CreateChara(int a_charaId, int a_index, std::string_view a_styleName, bool a_isManual);
    /// Registers every active character of the scene. Those created later, such as the enemies, are left out.
    void Setup();
    void RemoveAll();

    const std::vector<Ref<Chara>>& CharaArray() const { return m_charaArray; }
    Chara* GetChara(int a_id) const;
    Chara* PlayerChara() const;
    Controller::PlayerController* PlayerController() const;
    void SetPlayerController(Controller::PlayerController* a_controller);
    /// Who plays the ball after this character; null when nobody does.
    Chara* ReturnNextChara(const Chara* a_returning) const;

    // For every registered character.
    void SetStateAll(std::string_view a_name);
    void SetFacialAll(std::string_view a_name);
    void SetFacialAll(LMQ_List_ReactionSerifTypeDefine a_type, const Chara* a_ignore);
    void EndMoveAll();
    void AttachEffectAll(std::string_view a_name);
    void DetachEffectAll();
    void SetTensionAll(int a_tension);
    void DefaultFacialAll();
    void SetStartPotisionAll();
    void UpdateRigidbodyMass() {}
    bool IsEnableSpecialSomeOne() const;
    bool IsUseEnableSpecialSomeOne() const;

    void SetZoneChara(Chara* a_chara);
    bool IsZone() const;

private:
    std::vector<Ref<Chara>> m_charaArray;
    std::vector<Vec3> m_startPosition;
    Ref<Chara> m_playerChara;
    Ref<Controller::PlayerController> m_playerController;
    Ref<Chara> m_zoneChara;
};

}  // namespace LQM
