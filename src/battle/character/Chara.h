#pragma once

#include <array>
#include <functional>
#include <map>

#include "battle/character/CharaBase.h"
#include "battle/character/CharaState.h"
#include "battle/character/FacialState.h"
#include "engine/physics/ContactListener.h"

class KVO_Particle;
class KVO_SoundNode;
struct HQV_List_JitsuParam;
struct LMQ_List_ArtsParam;
struct LMQ_List_CharaParam;
struct LMQ_List_JustActionParam;
struct LMQ_List_PitchingParam;
struct LMQ_List_PowerChargeParam;
struct LMQ_List_ScenarioParam;
struct LMQ_List_SkillParam;
struct LMQ_List_SpecialParam;
struct LMQ_List_ZoneParam;

namespace LQM {
class AttackRecieve;
}
namespace LQM::Object {
class BallBase;
}

namespace LQM::Object::Character {

/// A character of the battle: the player's fighter or an enemy. A controller steers it, and its state list says what
/// it may do.
class Chara : public CharaBase, public ContactListener3D {
public:
    struct SpecialInfo {
        int m_index = 0;
        const LMQ_List_SpecialParam* m_specialParam = nullptr;
        const LMQ_List_ArtsParam* m_artsParam = nullptr;
    };
    enum class Skill { None, SuccessControl, MissControl };

    static constexpr int SPECIAL_INFO_COUNT = 2;
    static constexpr float KNOCKBACK_SMOKEPLAY_SPAN = 0.15f;
    static constexpr float kFullTension = 100;

    static void Describe(Fields<Chara>& a_fields);

    // Identity and set-up (Chara.cpp).

    /// Takes the character's table row and fills its life.
    void InitParam();
    void SetIndex(int a_index) { m_index = a_index; }
    void SetStyle(std::string_view a_styleName) { m_styleName = a_styleName; }
    void SetHomeTargetTransform(Node* a_start, Node* a_home, Node* a_escape, Node* a_target);
    Node* GetStartTransform() const { return m_startTransform; }
    Node* GetHomeTransform() const { return m_homeTransform; }
    Node* GetTargetTransform() const { return m_targetTransform; }
    Node* GetEscapeTransform() const;

    int ID() const { return m_id; }
    int Index() const { return m_index; }
    const std::string& StyleName() const { return m_styleName; }
    bool IsPlayerChara() const;
    /// Null before the first frame.
    const LMQ_List_CharaParam* Param() const { return m_param; }
    /// Both machines are set up before the first frame.
    LQM::State::CharaState* State() { return &m_state; }
    LQM::State::FacialState* Facial() { return &m_facial; }
    /// Where hits land.
    Node* Body() const { return m_body; }
    void SetBody(Node* a_body) { m_body = a_body; }

    // Looks and lines (Chara.cpp).

    /// Says one of its lines of that type, which also sets its face.
    void PlayReaction(LMQ_List_ReactionSerifTypeDefine a_type, Chara* a_target = nullptr);
    void SetDefaultFacial(int a_type);
    void SetDefaultFacial(const LMQ_List_ScenarioParam* a_row) { m_defaultFacialScenarioParam = a_row; }
    void PlayDefaultFacial();
    void AttachEffect(std::string_view a_name);
    void DetachEffect();
    void SetDisableHead(bool a_isDisabled);
    bool IsDisableHead() const;

    // Walking, jumping and landing (CharaMovement.cpp).

    /// The speed is the table's, whatever is asked for.
    void Move(Vec3 a_target, float a_speed, float a_interruptionTime) override;
    void SetLRReverse(bool a_isReversed) override;
    bool IsEnableRootMotion() const override;
    bool IsDisableUpdateVelocity() const override;
    bool IsEnableMove() const { return m_state.Row().m_isMove; }
    bool IsStanding() const;
    /// These three do nothing in this battle.
    void Jump() {}
    void SpecialAttack() {}
    void DefaultHomePosition() {}

    void StartJumpStay();
    void EndJumpStay();
    void EndJumpStayState();
    /// It touched the ground in the last physics step.
    bool IsLanded() const { return m_isLanded; }
    void SetIsLanded(bool a_isLanded) { m_isLanded = a_isLanded; }
    /// It has stood on the ground since it last landed.
    bool IsLanding() const { return m_isLanding; }
    void SetIsLanding(bool a_isLanding) { m_isLanding = a_isLanding; }
    bool IsUseEscape() const { return m_isUseEscape; }
    void SetIsUseEscape(bool a_isUsed) { m_isUseEscape = a_isUsed; }

    float AttackKnockBackTime() const { return m_attackKnockBackTime; }
    void SetAttackKnockBackTime(float a_seconds) { m_attackKnockBackTime = a_seconds; }
    void EndKnockBack();
    void StartKnockBackSmoke() { m_knockBaskSmokePlayTime = 0; }

    // Fighting (CharaCombat.cpp).

    /// An id without a row, such as -1, clears the technique.
    void SetJitsuParam(int a_id);
    void PlayJitsu(int a_id);
    void EnableInputJitsuReserve() {}
    void AttackTarget(Chara* a_target, Node* a_hitTransform);
    void OnDamage(const LQM_DamageCollider::Record& a_record) override;
    /// True when the character dies of it. With guts it keeps one point of life.
    bool Damage(int a_points, bool a_isGuts);
    /// Loses life with no reaction.
    void AdditiveDamage(int a_points, bool a_isGuts);
    /// Healing beyond full life becomes score.
    void Cure(float a_points);

    const HQV_List_JitsuParam* Jitsu() const { return m_jitsuParam; }
    bool IsAttacking() const { return !IsDead() && m_jitsuParam; }
    bool IsDamaging() const { return m_state.Row().m_isDamage; }
    bool IsDead() const { return m_life <= 0; }
    bool IsEnableAttackCancelForMove() const;
    float Life() const { return m_life; }
    float LifeMax() const { return m_lifeMax; }
    float NoDamageTime() const { return m_noDamageTime; }
    /// The last hit received; null before the first.
    const LQM_DamageCollider::Record& DamageParam() const { return m_damageParam; }
    void SetDamageParam(LQM_DamageCollider::Record a_record) { m_damageParam = std::move(a_record); }

    // Weapon, arts and specials of the ball game (CharaArts.cpp).

    void SetWeapon(bool a_isArmed);
    void SetupWeapon();
    /// These three set up all arts and specials: from the saved entries' defaults, from their values, from the row.
    Task CoSetupDefault();
    Task CoSetupUserData();
    Task CoSetupCharaParam();
    Task CoSetupArtsRecieve(int a_id);
    Task CoSetupArtsRecieveW(int a_id);
    Task CoSetupArtsToss(int a_id);
    Task CoSetupArtsTossW(int a_id);
    Task CoSetupArtsFlyingRecieve(int a_id);
    Task CoSetupArtsFlyingRecieveW(int a_id);
    Task CoSetupArtsSpike(int a_id);
    Task CoSetupArtsSpikeW(int a_id);
    Task CoSetupArtsBlock(int a_id);
    Task CoSetupArtsBlockW(int a_id);
    Task CoSetupSpecial(int a_index, int a_id);
    Task CoChangeAnimation(std::string a_clipName, std::string a_resourceName);
    /// The row whose id is a saved entry's default or present value.
    static const LMQ_List_ArtsParam* GetArtsParam(std::string_view a_entryName, bool a_isDefault);
    static const LMQ_List_SpecialParam* GetSpecialParam(std::string_view a_entryName, bool a_isDefault);
    const SpecialInfo& GetSpecialInfo(int a_index) const { return m_specialInfo.at(static_cast<size_t>(a_index)); }
    void SetPitchingIdOverride(int a_id);
    const LMQ_List_PitchingParam* PitchingParamOverride() const { return m_pitchingParamOverride; }

    void StartAttackMove(Vec3 a_target, float a_lerpSpeed);
    void UpdateAttackMove();
    /// True for the collider of a ball that is at least half-way through its flight.
    static bool TryGetBallBaseTrigger(Collider3D& a_collider, BallBase*& a_ball, Vec3& a_contactPoint);

    // Tension and skills of the ball game (CharaSkills.cpp).

    float Tension() const { return m_tension; }
    void AddTension(float a_add);
    void SetTension(float a_tension);
    bool IsEnableSpecial() const { return m_tension >= kFullTension; }
    bool IsUseEnableSpecial(bool /*a_isCheckAI*/) const { return false; }
    bool IsUseEnableSpecial(int /*a_index*/, bool /*a_isCheckAI*/) const { return false; }

    /// -1 for a skill that it lacks.
    int GetSkillLevel(LMQ_List_SkillTypeDefine a_type) const;
    void SetSkill(const LMQ_List_SkillParam& a_row);
    void SetSkill(LMQ_List_SkillTypeDefine a_type, int a_level);

    void SetupPowerCharge(int a_level);
    const LMQ_List_PowerChargeParam* GetCurrentPowerCharge() const;
    int PowerChargePhase() const { return m_powerChargePhase; }
    void PowerChargeUp(int a_phases);
    void CancelPowerCharge(bool a_isForce);
    void UpdatePowerCharge();

    void SetupJustAttack(int a_level);
    void SetupJustRecieveToss(int a_level);
    bool IsEnableJustAttack() const;
    void StartJustRecieveToss();
    void UpdateJustRecieveToss();
    void CancelJustRecieveToss() { m_justRecieveTossTime = 0; }
    bool IsEnableJustRecieveToss() const { return m_justRecieveTossTime > 0; }

    void SetupZone(int a_level);
    const LMQ_List_ZoneParam* ZoneParam() const { return m_zoneParam; }
    bool IsEnableUseZone() const { return !m_isZone && IsEnableZoneStamina(); }
    bool IsEnableZoneStamina() const;
    void StartZone();
    void UpdateZone();
    void EndZone();

    void OnEnable() override { m_isFixedUpdate = false; }
    void OnStart() override;
    void OnStep() override;
    void OnUpdate() override;
    void OnContactBegin(const Contact3D& a_contact) override;
    void OnContactStay(const Contact3D& a_contact) override;

private:
    /// An arts' place in the order that set-ups, saved entries and clip slots share.
    enum class ArtsSlot { Recieve, RecieveW, Toss, TossW, FlyingRecieve, FlyingRecieveW, Spike, SpikeW, Block, BlockW };
    static constexpr size_t kArtsCount = 10;
    /// The ids of the arts and then of the specials; empty where there is none to set up.
    using ArtsIds = std::array<std::optional<int>, kArtsCount + SPECIAL_INFO_COUNT>;

    Task CoPlayFirstLine();
    void UpdateMaskColor();

    void UpdateWalkControl();
    void FaceWalk();
    void UpdateJumpStay();
    void UpdateKnockBackSmoke();
    bool IsFallingDown() const;
    void Land();

    void OnAttackSensor(Collider3D& a_other);
    void OnAttackCollision(Collider3D& a_other);
    void CheckEnemyContact(Node& a_other);
    void UpdateNoDamageTime();
    bool LoseLife(int a_points, bool a_isGuts);
    void KnockBack(const LQM_DamageCollider::DamageParam& a_record);
    void Die();

    ArtsIds SavedArtsIds(bool a_isDefault) const;
    Task CoSetupAll(ArtsIds a_ids);
    Task CoSetupArts(ArtsSlot a_slot, int a_id);
    bool IsLastPowerChargePhase() const;
    int ZoneCost() const;

    /// Depth is foreshortened on the screen, so the player crosses it faster.
    Vec3 MoveSpeedRate{1, 1, 2.25f};
    int m_id = 0;
    Asset<LQM::State::CharaStateData> m_stateData;
    Asset<LQM::State::FacialStateData> m_facialData;
    Ref<AttackRecieve> m_attackSensorCollision;
    Ref<AttackRecieve> m_attackCollision;
    Ref<AttackRecieve> m_tossCollision;
    Ref<AttackRecieve> m_recieveCollision;
    Ref<AttackRecieve> m_flyingRecieveCollision;
    Ref<AttackRecieve> m_spikeCollision;
    Ref<AttackRecieve> m_blockCollision;
    Ref<Node> m_LRReverseTransform;
    Ref<Node> m_startTransform;
    Ref<Node> m_homeTransform;
    Ref<Node> m_escapeTransform;
    Ref<Node> m_targetTransform;
    int m_index = 0;
    std::string m_styleName = "DEFAULT";
    LQM::State::CharaState m_state;
    LQM::State::FacialState m_facial;
    const LMQ_List_CharaParam* m_param = nullptr;
    Ref<Node> m_body;
    bool m_isDisableHead = false;
    const LMQ_List_ScenarioParam* m_defaultFacialScenarioParam = nullptr;
    std::vector<Ref<KVO_Particle>> m_attachParticleList;

    bool m_isUseEscape = false;
    bool m_isLanded = false;
    bool m_isLanding = false;
    float m_landingHeight = 0;
    /// False until the first physics step after each enabling, when no contact has been reported yet.
    bool m_isFixedUpdate = false;
    bool m_isJumpStay = false;
    float m_jumpStayTime = 0;
    bool m_isEnableForceMoveSpeed = false;
    float m_forceMoveSpeed = 0;
    float m_attackKnockBackTime = 0;
    float m_knockBaskSmokePlayTime = 0;

    float m_life = 0;
    float m_lifeMax = 0;
    const HQV_List_JitsuParam* m_jitsuParam = nullptr;
    size_t m_baseJitsuIndex = 0;
    float m_noDamageTime = 0;
    LQM_DamageCollider::Record m_damageParam;
    Ref<KVO_Particle> m_deadTrailParticle;

    std::array<const LMQ_List_ArtsParam*, kArtsCount> m_artsParams{};
    const LMQ_List_ArtsParam* m_recieveFailureParam = nullptr;
    const LMQ_List_ArtsParam* m_recieveWFailureParam = nullptr;
    std::array<SpecialInfo, SPECIAL_INFO_COUNT> m_specialInfo{{{0}, {1}}};
    const LMQ_List_PitchingParam* m_pitchingParamOverride = nullptr;
    float m_attackMoveLerpSpeed = 0;
    Vec3 m_attackMoveEndPosition{0};
    Vec3 m_attackMoveCurrentPosition{0};

    float m_tension = 0;
    Ref<KVO_Particle> m_specialCharge;
    Ref<KVO_SoundNode> m_specialEnableSoundNode;
    std::map<LMQ_List_SkillTypeDefine, int> m_skillType;
    float m_powerChargeTime = 0;
    int m_powerChargePhase = 0;
    float m_powerChargeSETime = 0;
    std::vector<const LMQ_List_PowerChargeParam*> m_powerChargeList;
    Ref<KVO_Particle> m_powerChargeEffect;
    const LMQ_List_JustActionParam* m_justAttackParam = nullptr;
    const LMQ_List_JustActionParam* m_justRecieveTossParam = nullptr;
    float m_justRecieveTossTime = 0;
    const LMQ_List_ZoneParam* m_zoneParam = nullptr;
    bool m_isZone = false;
    float m_zoneDamageTime = 0;
    Ref<KVO_Particle> m_zoneParticle;
    Ref<KVO_SoundNode> m_zoneSE;
};

}  // namespace LQM::Object::Character
