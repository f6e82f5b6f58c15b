/*
 * Moves the hero a room at a time and runs his fights, injuries and death. StartMove begins a
 * step, and OnUpdate notices its end and has Arrive report it. Touching a monster either knocks it
 * away with the sword or starts a fight, in which both lose life by the frame until one is spent.
 * Damage from outside a fight goes through CheckDead, and both paths meet in GoOnOrDie, which
 * resumes the interrupted step or begins the dying. The four delegates must be set before any of
 * this, since they are called without a check.
 */
#include "tablegames/maze/KVO_Maze_Hero.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider3D.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/sound/KVO_SoundNode.h"
#include "tablegames/maze/KVO_Maze_Enemy.h"
#include "tablegames/maze/KVO_Maze_EnemyProjectile.h"
#include "tablegames/maze/KVO_Maze_Trout.h"
#include "ui/Shortcuts.h"

namespace {

constexpr float kDyingSeconds = 1.5f;
constexpr float kPullRate = 6;
constexpr int kNeedleDamage = 1;

/// This frame's share of a rate per second, without the fraction.
int FrameShare(int a_perSecond) {
    // The fraction is not carried over: at 0.02 seconds a frame, 1030 a second gives 20, and 40 a
    // second gives 0.
    return static_cast<int>(Clock::Delta() * static_cast<float>(a_perSecond));
}

}  // namespace

void KVO_Maze_Hero::Describe(Fields<KVO_Maze_Hero>& a_fields) {
    a_fields.Inherit<KVO_Maze_CharaBase>();
    a_fields.Add("m_deadEffectObject", &KVO_Maze_Hero::m_deadEffectObject).Required();
    a_fields.Add("m_battleEffectObject", &KVO_Maze_Hero::m_battleEffectObject).Required();
    a_fields.Add("m_animator", &KVO_Maze_Hero::m_animator).Required();
    a_fields.Add("m_moveSpriteName", &KVO_Maze_Hero::m_moveSpriteName);
    a_fields.Add("m_powerSwordSpriteName", &KVO_Maze_Hero::m_powerSwordSpriteName);
    a_fields.Add("m_deadSpriteName", &KVO_Maze_Hero::m_deadSpriteName);
    a_fields.Add("m_moveSpeedSetting", &KVO_Maze_Hero::m_moveSpeedSetting);
    a_fields.Add("m_powerSwordTime", &KVO_Maze_Hero::m_powerSwordTime);
    a_fields.Add("m_damageBurstTime", &KVO_Maze_Hero::m_damageBurstTime);
}

void KVO_Maze_Hero::SetDelegate(std::function<void(KVO_Maze_Trout&)> a_moveFinish,
                                std::function<void(KVO_Maze_Enemy&)> a_battleStart, std::function<void()> a_battleEnd,
                                std::function<void()> a_dying) {
    m_onMoveFinishFunc = std::move(a_moveFinish);
    m_onBattleStartFunc = std::move(a_battleStart);
    m_onBattleEndFunc = std::move(a_battleEnd);
    m_onDyingFunc = std::move(a_dying);
}

void KVO_Maze_Hero::OnStart() {
    m_moveSpeed = m_moveSpeedSetting;
    SetDirect(Direct::Down);
}

void KVO_Maze_Hero::ChangeState(State a_state) {
    m_state = a_state;
    m_stateTime = 0;
}

void KVO_Maze_Hero::OnUpdate() {
    if (!m_isReady) return;
    UpdateSword();
    // Still in MOVE but no longer sliding means that the step is over and has yet to be reported.
    if (m_state == State::MOVE && !m_isMove) {
        Arrive();
    } else if (m_state == State::BATTLE) {
        UpdateBattle();
    } else if (m_state == State::DYING && m_stateTime >= kDyingSeconds) {
        // IsDead holds only from here on, not from the moment his life runs out.
        ChangeState(State::DEAD);
    }
    m_stateTime += Clock::Delta();
    KVO_Maze_CharaBase::OnUpdate();
}

KVO_Maze_Trout* KVO_Maze_Hero::StartMove(Direct a_direct) {
    // One step at a time: a request during a step, a fight or his dying is refused.
    if (m_state != State::IDLE) return nullptr;
    KVO_Maze_Trout* next = KVO_Maze_CharaBase::StartMove(m_baseTrout, a_direct, m_moveSpeed, false);
    if (!next) return nullptr;
    ChangeState(State::MOVE);
    m_isArrivalDue = true;
    m_animator->SetTrigger("Step");
    return next;
}

void KVO_Maze_Hero::Arrive() {
    // Cleared before anything can hurt him; otherwise GoOnOrDie would put him back into MOVE and
    // he would arrive again.
    m_isArrivalDue = false;
    m_onMoveFinishFunc(*m_baseTrout);
    ChangeState(State::IDLE);
    // Must come after the change to IDLE, which would otherwise overwrite the DYING that a deadly
    // needle sets.
    if (m_baseTrout->GetItem() == KVO_Maze_Trout::ITEM_TYPE::NEEDLE_ENABLE) Prick();
}

void KVO_Maze_Hero::EquipPowerSowrd() {
    SetSpriteNamePrefix(m_powerSwordSpriteName);
    m_isEquipPowerSword = true;
    // Picking up another sword restarts the time; it does not add to it.
    m_powerSwordTimeCount = 0;
}

void KVO_Maze_Hero::UpdateSword() {
    if (!m_isEquipPowerSword) return;
    m_powerSwordTimeCount += Clock::Delta();
    if (m_powerSwordTimeCount < m_powerSwordTime) return;
    SetSpriteNamePrefix(m_moveSpriteName);
    m_isEquipPowerSword = false;
}

void KVO_Maze_Hero::OnOverlapStay(Collider3D& a_other) {
    // This keeps being called while the two overlap, so a fight refused during a monster's
    // spawning begins once that is over.
    if (m_state == State::BATTLE || HasFallen()) return;
    auto* monster = a_other.GetNode()->Get<KVO_Maze_Enemy>();
    if (monster && monster->IsEnableBattle()) StartBattle(*monster);
}

void KVO_Maze_Hero::StartBattle(KVO_Maze_Enemy& a_monster) {
    if (m_isEquipPowerSword) {
        ui::PlayCue("SE_MZ_BATTLE_BREAK");
        m_animator->SetTrigger("Strike");
        a_monster.Blown(m_direct);
        // With the sword there is no fight: his state and his step go on undisturbed.
        return;
    }
    m_onBattleStartFunc(a_monster);
    // Ends any loop still playing before its handle is replaced, as it could not be stopped
    // afterwards.
    StopBattleSE();
    m_battleSENode = KVO_System::Sound()->PlaySE("SE_MZ_BATTLE_LOOP");
    StopMove();
    ChangeState(State::BATTLE);
    a_monster.StartBattle();
    m_battleTarget = &a_monster;
    ShowBattle(true);
}

void KVO_Maze_Hero::ShowBattle(bool a_isShown) {
    m_battleEffectObject->SetActive(a_isShown);
    m_animator->SetBool("IsFighting", a_isShown);
}

void KVO_Maze_Hero::UpdateBattle() {
    if (Input::IsPointerUp()) StartDamageBurst();
    Node* monster = m_battleTarget->GetNode();
    // Closes a share of the gap: at 0.02 seconds a frame, 12 percent of what is left.
    monster->SetWorldPosition(Lerp(monster->WorldPosition(), GetNode()->WorldPosition(), Clock::Delta() * kPullRate));

    const KVO_List_MazeMonsterParam& kind = m_battleTarget->EnemyParam();
    // Goes straight to life, so shields do not help in a fight. Both sides are hit before either
    // is checked, and both can fall in the same frame.
    Damage(FrameShare(kind.m_attack));
    m_battleTarget->Damage(FrameShare(Clock::Time() < m_damageBurstEndTime ? kind.m_burstDamage : kind.m_damage));
    // Life is tested directly because his own IsDead waits for the DEAD state.
    if (m_battleTarget->IsDead() || m_life <= 0) EndBattle();
}

void KVO_Maze_Hero::StartDamageBurst() {
    // A further tap moves the end and does not add up: with 0.2 seconds, taps at 10.0 and 10.1 end
    // the burst at 10.3.
    m_damageBurstEndTime = Clock::Time() + m_damageBurstTime;
    ui::PlayCue("SE_MZ_BATTLE_ATTACK");
    m_animator->SetTrigger("Strike");
}

void KVO_Maze_Hero::EndBattle() {
    StopBattleSE();
    // Takes him out of BATTLE first, so the callbacks further down find him already going on or
    // dying.
    GoOnOrDie();
    // No damage, just the release: a surviving monster resumes its step or goes idle.
    m_battleTarget->EndBattle(0);
    ShowBattle(false);
    m_battleTarget = nullptr;
    m_onBattleEndFunc();
}

void KVO_Maze_Hero::StopBattleSE() {
    if (m_battleSENode) KVO_System::Sound()->StopSE(m_battleSENode);
    m_battleSENode = nullptr;
}

void KVO_Maze_Hero::AttackedFromProjectile(KVO_Maze_EnemyProjectile& a_projectile) {
    // Returning before Spend lets the shot fly on over a fallen hero.
    if (HasFallen()) return;
    if (!IsShield()) {
        Damage(a_projectile.Attack());
        Flinch();
    }
    a_projectile.Spend();
    CheckDead();
}

void KVO_Maze_Hero::Attacked(int a_damage) {
    if (HasFallen()) return;
    if (IsShield()) {
        // A blow greater than the shields left does not spill over into life: three against one
        // shield costs no life.
        m_shield -= a_damage;
    } else {
        Damage(a_damage);
    }
    Flinch();
    CheckDead();
}

void KVO_Maze_Hero::Prick() {
    Attacked(kNeedleDamage);
}

void KVO_Maze_Hero::Flinch() {
    m_animator->SetTrigger("Hurt");
}

void KVO_Maze_Hero::CheckDead() {
    if (HasFallen()) return;
    // GoOnOrDie would end the BATTLE state, so during a fight it is reached only through
    // EndBattle, once his life is spent.
    if (m_state != State::BATTLE) {
        GoOnOrDie();
    } else if (m_life <= 0) {
        EndBattle();
    }
}

void KVO_Maze_Hero::GoOnOrDie() {
    if (m_life > 0) {
        RestartMove();
        // Relies on the flag and not on what RestartMove returns: a slide may have ended without
        // being reported, and MOVE then leads to Arrive on a later update.
        ChangeState(m_isArrivalDue ? State::MOVE : State::IDLE);
        return;
    }
    m_onDyingFunc();
    ChangeState(State::DYING);
    // The sword running out would stand him up again.
    m_isEquipPowerSword = false;
    m_deadEffectObject->SetActive(true);
    SetSpriteNamePrefix(m_deadSpriteName);
    // Drops a Hurt that Flinch may have set just before, so that it cannot compete with Faint.
    m_animator->ResetAllTriggers();
    m_animator->SetTrigger("Faint");
}
