#pragma once

#include <functional>
#include <string>

#include "engine/physics/OverlapListener.h"
#include "tablegames/maze/KVO_Maze_CharaBase.h"

namespace engine {
class Animator;
}  // namespace engine

class KVO_Maze_Enemy;
class KVO_Maze_EnemyProjectile;
class KVO_SoundNode;

/// The player's character in the maze. He steps when asked to, and runs the fight with any monster that he touches.
/// Once his life is spent, nothing acts on him any more.
class KVO_Maze_Hero : public KVO_Maze_CharaBase, public OverlapStayListener3D {
public:
    enum class State { IDLE, MOVE, BATTLE, DYING, DEAD };

    static void Describe(Fields<KVO_Maze_Hero>& a_fields);

    void SetDelegate(std::function<void(KVO_Maze_Trout&)> a_moveFinish,
                     std::function<void(KVO_Maze_Enemy&)> a_battleStart, std::function<void()> a_battleEnd,
                     std::function<void()> a_dying);

    /// Returns the room that he steps into; null when he is busy or a wall is in the way.
    KVO_Maze_Trout* StartMove(Direct a_direct);
    KVO_Maze_Trout* GetLastRoute() const { return BaseTrout(); }

    void StartBattle(KVO_Maze_Enemy& a_monster);
    void EndBattle();
    void StartDamageBurst();
    void StopBattleSE();

    /// Shields keep a projectile off without being used up.
    void AttackedFromProjectile(KVO_Maze_EnemyProjectile& a_projectile);
    /// Costs that many shields if he has any, else that much life.
    void Attacked(int a_damage);
    void Prick();
    /// He begins to die if his life is spent, and otherwise goes on with what he was doing.
    void CheckDead();

    void EquipPowerSowrd();
    void EquipPowerShield(int a_count) { m_shield = m_shieldMax = a_count; }
    bool IsShield() const { return m_shield > 0; }
    int Shield() const { return m_shield; }
    int ShieldMax() const { return m_shieldMax; }

    void ChangeState(State a_state);
    State GetState() const { return m_state; }
    bool IsDead() const override { return m_state == State::DEAD; }
    bool IsDying() const { return m_state == State::DYING; }

    void OnStart() override;
    void OnUpdate() override;
    void OnOverlapStay(Collider3D& a_other) override;

private:
    bool HasFallen() const { return IsDying() || IsDead(); }
    void UpdateSword();
    void Arrive();
    void ShowBattle(bool a_isShown);
    void UpdateBattle();
    void Flinch();
    void GoOnOrDie();

    Ref<Node> m_deadEffectObject;
    Ref<Node> m_battleEffectObject;
    Ref<Animator> m_animator;
    std::string m_moveSpriteName;
    std::string m_powerSwordSpriteName;
    std::string m_deadSpriteName;
    float m_moveSpeedSetting = 20;
    float m_powerSwordTime = 12;
    float m_damageBurstTime = 0.2f;

    std::function<void(KVO_Maze_Trout&)> m_onMoveFinishFunc;
    std::function<void(KVO_Maze_Enemy&)> m_onBattleStartFunc;
    std::function<void()> m_onBattleEndFunc;
    std::function<void()> m_onDyingFunc;

    State m_state = State::IDLE;
    float m_stateTime = 0;
    /// From the start of a step until its end has been reported, so that no interruption makes him miss an item.
    bool m_isArrivalDue = false;
    Ref<KVO_Maze_Enemy> m_battleTarget;
    Ref<KVO_SoundNode> m_battleSENode;
    float m_damageBurstEndTime = 0;
    bool m_isEquipPowerSword = false;
    float m_powerSwordTimeCount = 0;
    int m_shield = 0;
    int m_shieldMax = 0;
};
