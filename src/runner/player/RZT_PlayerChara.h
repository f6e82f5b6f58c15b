#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "framework/Prelude.h"
#include "framework/tables/RunnerFacialRows.h"
#include "runner/player/RunnerState.h"

namespace engine {
class Animator;
class Body2D;
}  // namespace engine

class KVO_Chara;
class KVO_Particle;
class RZT_Balloon;
class RZT_GroundAttribute;
class RZT_JumpBoard;
class RZT_Projectile;
class RZT_RainbowArch;
class RZT_RainbowArchParts;
class RZT_Wing;
struct KVO_List_CharaParam;
struct RZT_PlayerCharaState;
struct RZT_PlayerCharaStateList;

/// The character that runs the course, driven by one row of the state table at a time. Its node is at its feet.
/// Until Setup it is a mere figure, as at home and in the intro, and does nothing.
class RZT_PlayerChara : public Component, public ContactListener2D {
public:
    using State = RunnerState;
    using Facial = RZT_List_FacialParam::Type;

    static void Describe(Fields<RZT_PlayerChara>& a_fields);

    void Setup(int a_id);
    const KVO_List_CharaParam* CharaParam() const { return m_param; }
    KVO_Chara* KvoChara() const;
    Node* BodyTransform() const { return m_body; }
    Node* LeftHandTransform() const { return m_leftHand; }
    bool IsDirectLeft() const { return m_isDirectLeft; }
    bool IsDisableRootMotion() const { return m_isDisableRootMotion; }
    void SetIsDisableRootMotion(bool a_isDisabled) { m_isDisableRootMotion = a_isDisabled; }
    void SetEnableShadow(bool a_enabled) { m_shadowObject->SetActive(a_enabled); }

    // States.

    /// False when the change is refused. An empty animation name plays the row's own.
    bool ChangeState(State a_state, std::string_view a_animName = {}, bool a_force = false);
    State GetState() const { return m_state; }
    /// Empty before the first change.
    std::string_view GetStateName() const;
    float GetStateTime() const { return Clock::SceneTime() - m_stateChangeTime; }
    bool IsGround() const;
    void Run() { ChangeState(State::Run); }
    void StartFall() { ChangeState(State::StartFall); }
    void Fall() { ChangeState(State::Fall); }
    bool ServivalJump() { return ChangeState(State::ServivalJump); }
    void HighJump() { ChangeState(State::HighJump); }
    void Stop(int /*a_value*/) { ChangeState(State::Stop); }

    // What course objects do to it.

    void SpeedUp(int a_value, bool a_isFacial);
    /// The board launches it in the next frame.
    void SetJumpBoard(RZT_JumpBoard* a_jumpBoard);
    void AddBumperForce(Vec2 a_force, float a_decay);
    void InitVelocityY() { m_velocity.y = 0; }
    /// Null lets go of the wing that is held.
    void SetWing(RZT_Wing* a_wing);
    void AttachBalloon(RZT_Balloon* a_balloon);
    void DetachBalloonOne();
    void DetachBalloonAll();
    float GetBalloonHover() const;
    float GetBalloonVelocityYMax() const;
    void OnTriggerEnterRainbowArch(RZT_RainbowArch* a_rainbowArch);
    void OnTriggerExitRainbowArch(RZT_RainbowArch* a_rainbowArch);
    /// True when the segment bounces it, which it does only while falling.
    bool OnTriggerStayRainbowArch(RZT_RainbowArchParts* a_rainbowArch);
    Vec2 GetRainbowArchVelocity() const;

    // Hits. The ball may be null. True: it was hurt, dodged or received; false: it ignored the hit or struck back.

    bool DamageSmall(RZT_Projectile* a_proj, Vec3 a_damageHitPosition);
    bool DamageLarge(RZT_Projectile* a_proj, Vec3 a_damageHitPosition);
    bool SwitchStateAvoidOrDamage(RZT_Projectile* a_proj, Vec3 a_damageHitPosition, State a_damageState);
    void Slip(Node* a_damageHitTransform);
    void Kill();
    Vec3 GetDefaultDamagePosition() const;
    void PlayJumpAttackSE();

    // Life, tiredness and face.

    bool IsDead() const;
    void CureLife();
    int Life() const { return m_life; }
    void SetLife(int a_life) { m_life = a_life; }
    int LifeMax() const { return m_lifeMax; }
    int LifeScore() const { return std::max(m_life, 0); }
    int Tired() const;
    void AddTired(int a_add);
    /// A fixed time keeps every other face away for that long.
    void ChangeFacial(Facial a_type, float a_fixedFacialTime);
    void ChangeFacialPose(int a_index, float a_fixedFacialTime);

    void OnUpdate() override;
    void OnStep() override;
    void OnContactBegin(const Contact2D& a_contact) override;
    void OnContactStay(const Contact2D& a_contact) override;
    void OnDisable() override { SetHitStop(0); }
    void OnDestroy() override;

private:
    using Row = RZT_PlayerCharaState;

    static constexpr float kLedgeReach = 2;

    Vec3 Position() const { return GetNode()->WorldPosition(); }
    float Facing() const { return m_isDirectLeft ? -1.0f : 1.0f; }
    int BalloonCount() const { return static_cast<int>(m_attachBalloonList.size()); }
    bool HasAirJump() const;
    /// From and to offsets from the feet.
    std::optional<Hit2D> ProbeGround(Vec2 a_from, Vec2 a_to) const;
    std::optional<Hit2D> ProbeLedge(float a_height) const;
    bool ProbeWall(float a_height) const;
    /// Null when there is none, or the current row ignores surfaces.
    RZT_GroundAttribute* SurfaceOf(const Collider2D& a_collider) const;
    State PlainLanding() const;
    KVO_Particle* PlayEffect(const std::string& a_name, bool a_isOnBody);

    // The state switch: PlayerStateSwitch.cpp.
    bool AcceptState(State a_state, const Row& a_next, bool a_force);
    void LeaveState(const Row& a_next);
    void ResetCounters();
    void TakeDamage();
    void AnswerBall();
    void PlayAnimation(std::string_view a_animName);
    void TakeOff();
    void LetGo();
    void PresentState();
    void SetHitStop(float a_seconds);

    // Every frame: PlayerFrameRules.cpp.
    bool TakeSuccessPose();
    void CheckCeiling();
    void CheckGround();
    void UpdateVelocity();
    void LaunchOrTap();
    void CutJumpShort();
    void CheckWalls();

    // Every physics step: PlayerMotion.cpp.
    void CountDistance();
    void FaceForward();
    void ApplyRootMotion();
    void Accelerate();
    void Move(float a_moveRate);
    void RunDownTimers();
    void CheckAnimationEnd();
    void ShowSpeedLines() const;
    void StayBelowSky();

    // Contacts: PlayerContacts.cpp.
    void TouchWalls(const Contact2D& a_contact);
    bool GripCliff();
    void Land(const Contact2D& a_contact, RZT_GroundAttribute* a_surface);

    // Hits and looks: PlayerHits.cpp, PlayerCondition.cpp.
    bool IgnoresHits() const;
    void KnockBack(RZT_Projectile& a_ball);
    void Receive(RZT_Projectile& a_ball);
    Vec3 HitPoint() const;
    void RunDownFixedFace();
    void UpdateMask();

    Asset<RZT_PlayerCharaStateList> m_stateList;
    float m_gripHeight = 0;
    float m_gripStayCheckHeight = 0;
    float m_gripCheckHeight = 0;
    float m_wallingHeight1 = 0;
    float m_wallingHeight2 = 0;
    float m_walledHeight1 = 0;
    float m_walledHeight2 = 0;
    float m_groundWidth = 0;
    float m_groundHeightOffset = 0;
    float m_attackHighLowThreshold = 0;
    float m_ceilingHeight1 = 0;
    float m_ceilingHeight2 = 0;
    Color m_avoidColor;
    float m_avoidMaskOn = 0;
    float m_avoidBlinkSpeed = 0;
    Color m_avoidCoolColor;
    float m_avoidCoolMaskOn = 0;
    float m_avoidCoolBlinkSpeed = 0;
    Color m_damageColor;
    float m_damageMaskOn = 0;
    float m_damageBlinkSpeed = 0;
    Color m_jumpLimitColor;
    float m_jumpLimitMaskOn = 0;
    float m_jumpLimitBlinkSpeed = 0;
    Ref<Node> m_shadowObject;

    Ref<KVO_Chara> m_kvoChara;
    Ref<Animator> m_anim;
    Ref<Body2D> m_rigid;
    Ref<Node> m_body;
    Ref<Node> m_leftHand;
    const KVO_List_CharaParam* m_param = nullptr;
    LayerMask m_groundLayers;
    LayerMask m_wallLayers;
    bool m_isDisableRootMotion = false;

    State m_state = State::None;
    const Row* m_stateParam = nullptr;
    const Row* m_lastStateParam = nullptr;
    float m_stateChangeTime = 0;
    std::string m_animName;
    Ref<KVO_Particle> m_psChangeState;

    Vec2 m_velocity{0};
    Vec3 m_lastPosition{0};
    bool m_isDirectLeft = false;
    bool m_isWall = false;
    int m_doubleJumpCount = 0;
    float m_additiveVelocityY = 0;
    float m_hoverTime = 0;
    float m_groundToFallTime = 0;
    float m_notWalledChangeTime = 0;
    float m_dashSpeedRate = 0;
    float m_dashTimeEnd = 0;
    Vec2 m_bumperForce{0};
    float m_bumperDecay = 0;
    float m_bumperForceRate = 0;

    Ref<RZT_JumpBoard> m_jumpBoard;
    Ref<RZT_GroundAttribute> m_ceilingAttribute;
    Ref<RZT_Wing> m_wing;
    std::vector<Ref<RZT_Balloon>> m_attachBalloonList;
    std::vector<Ref<RZT_RainbowArch>> m_rainbowArchList;

    Ref<RZT_Projectile> m_attackedProjectile;
    Vec2 m_attackVelocity{0};
    Vec3 m_damageHitPosition{0};
    Ref<Node> m_damageHitTransform;
    float m_noDamageTime = 0;
    float m_avoidCoolTime = 0;
    float m_stopTime = 0;
    float m_changeRecoveryTime = 0;
    float m_recoveryTime = 0;
    bool m_isKillDamage = false;
    bool m_isUseReflect = false;

    int m_life = 0;
    int m_lifeMax = 0;
    int m_tiredAdditive = 0;
    int m_lastTired = -10;
    Facial m_currentFacial = Facial::None;
    float m_fixedFacialTime = 0;
};
