// A character's tension and its skills: the power charge, just-timed actions and the zone.
#include "battle/character/Chara.h"
#include "battle/character/CharaManager.h"
#include "battle/dialogue/BattleEventManager.h"
#include "battle/effects/ReleaseHandle.h"
#include "battle/system/LQM_TimeManager.h"
#include "battle/system/OmbristSystem.h"
#include "battle/system/Pauser.h"
#include "battle/tables/BallGameRows.h"
#include "battle/tables/LMQ_List_CharaParam.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"

namespace LQM::Object::Character {
namespace {

using SkillType = LMQ_List_SkillTypeDefine;
using LQM::State::PowerChargeType;

/// Walking charges the power, and the faster the better; below this animation speed it does not.
constexpr float kLeastChargingSpeed = 0.1f;
constexpr float kSlowestChargeRate = 0.975f;
constexpr float kFastestChargeRate = 2.15f;

// Null for a character that is neither of the two in the current event.
Chara* RivalOf(const Chara* a_chara) {
    const BattleEventManager* events = OmbristSystem::BattleEventManager();
    if (a_chara == events->PlayerChara()) return events->EnemyChara();
    return a_chara == events->EnemyChara() ? events->PlayerChara() : nullptr;
}

}  // namespace

// Does nothing once the special is ready, so the sound and the effect start only on the call that
// fills the gauge. The sum is capped: 5 short of kFullTension, adding 20 stores exactly
// kFullTension.
void Chara::AddTension(float a_add) {
    if (IsEnableSpecial()) return;
    ReleaseEffect(m_specialCharge, true);
    m_tension = std::min(m_tension + a_add, kFullTension);
    if (!IsEnableSpecial()) return;
    KVO_System::Sound()->PlaySE("SE_SPECIAL_CHARGE");
    m_specialCharge = KVO_System::Particle()->PlayAttachNode("FX_Special_Charge", GetNode(), true, false);
}

// Starts from zero because AddTension() ignores a gauge that is already full. Going through it
// also releases the old effect and announces a gauge that is filled at once.
void Chara::SetTension(float a_tension) {
    m_tension = 0;
    AddTension(a_tension);
}

// Gives -1 for a skill that was never set, so a test for `<= 0` covers both a missing skill and
// level zero.
int Chara::GetSkillLevel(SkillType a_type) const {
    const auto found = m_skillType.find(a_type);
    return found == m_skillType.end() ? -1 : found->second;
}

void Chara::SetSkill(const LMQ_List_SkillParam& a_row) {
    SetSkill(a_row.type, a_row.value);
}

// Setting a type again overwrites its level. The listed types also fetch their parameters or act
// at once; for the others the stored level is all there is. StartingTension uses its level
// directly as the amount of tension.
void Chara::SetSkill(SkillType a_type, int a_level) {
    m_skillType[a_type] = a_level;
    switch (a_type) {
        case SkillType::PowerCharge: return SetupPowerCharge(a_level);
        case SkillType::JustAttack: return SetupJustAttack(a_level);
        case SkillType::JustRecieveToss: return SetupJustRecieveToss(a_level);
        case SkillType::Zone: return SetupZone(a_level);
        case SkillType::StartingTension: return SetTension(static_cast<float>(a_level));
        default: return;
    }
}

void Chara::SetupPowerCharge(int a_level) {
    m_powerChargeList = OmbristSystem::Instance()->GetPowerChargeParam(a_level);
}

// Null when the phase lies outside the list, as it does with an empty list. A negative phase
// becomes a huge index and ends up there too.
const LMQ_List_PowerChargeParam* Chara::GetCurrentPowerCharge() const {
    const auto phase = static_cast<size_t>(m_powerChargePhase);
    return phase < m_powerChargeList.size() ? m_powerChargeList[phase] : nullptr;
}

// True without any phases too.
bool Chara::IsLastPowerChargePhase() const {
    return m_powerChargePhase + 1 >= std::ssize(m_powerChargeList);
}

// Moves up by several phases at most to the last: with three phases, going up 5 from phase 1 gives
// min(6, 2) = 2. Zero is ignored, so states that grant no charge can pass their value unchecked.
void Chara::PowerChargeUp(int a_phases) {
    if (a_phases <= 0 || IsLastPowerChargePhase()) return;
    const int phase = std::min(m_powerChargePhase + a_phases, static_cast<int>(m_powerChargeList.size()) - 1);
    // Resets the phase to 0, which is why the new one is worked out before and stored after. The
    // timers restart as well, so each phase counts its own time from zero.
    CancelPowerCharge(false);
    m_powerChargePhase = phase;
    const std::string& effect = GetCurrentPowerCharge()->chargeEffect;
    if (!effect.empty()) m_powerChargeEffect = KVO_System::Particle()->PlayAttachNode(effect, GetNode(), false, true);
}

void Chara::CancelPowerCharge(bool a_isForce) {
    m_powerChargeTime = 0;
    m_powerChargePhase = 0;
    m_powerChargeSETime = 0;
    ReleaseEffect(m_powerChargeEffect, a_isForce);
}

// Runs once per frame. A state that disables charging, or a game that has not started, throws the
// charge away; a missing skill, the zone or an empty list merely leaves it as it is.
void Chara::UpdatePowerCharge() {
    const LMQ_List_PowerChargeParam* phase = GetCurrentPowerCharge();
    if (GetSkillLevel(SkillType::PowerCharge) <= 0 || m_isZone || !phase) return;
    const PowerChargeType type = m_state.Row().m_powerChargeType;
    if (!OmbristSystem::State()->Row().m_isGameStart || type == PowerChargeType::Disable) {
        CancelPowerCharge(false);
        return;
    }

    // The timer is zero after a cancel or a new phase, so the sound plays on the next update and
    // then once per seCycle. It goes on when the charge is held or at its last phase.
    m_powerChargeSETime -= Clock::Delta();
    if (m_powerChargeSETime <= 0) {
        KVO_System::Sound()->PlaySE(phase->se, phase->sePitch);
        m_powerChargeSETime = phase->seCycle;
    }

    // Keep freezes the time gathered so far, and EnableIdle does so only while the character
    // moves.
    const bool isHeld = type == PowerChargeType::Keep || (type == PowerChargeType::EnableIdle && IsMove());
    if (isHeld || IsLastPowerChargePhase()) return;
    // An animation speed of 0.6 gives a pace of 0.5 and a rate of 1.5625, so one second counts as
    // about 1.56. The sign of the speed does not matter.
    const float pace = std::abs(AnimationMoveSpeed()) - kLeastChargingSpeed;
    if (pace >= 0) m_powerChargeTime += Clock::Delta() * Lerp(kSlowestChargeRate, kFastestChargeRate, pace);
    if (phase->time <= m_powerChargeTime) PowerChargeUp(1);
}

void Chara::SetupJustAttack(int a_level) {
    m_justAttackParam = OmbristSystem::Instance()->GetJustActionParam(a_level);
}

void Chara::SetupJustRecieveToss(int a_level) {
    m_justRecieveTossParam = OmbristSystem::Instance()->GetJustActionParam(a_level);
}

// The limit on vertical speed allows the action only around the top of a jump, whether still
// rising slightly or already sinking.
bool Chara::IsEnableJustAttack() const {
    return m_justAttackParam && !m_isZone && m_state.Row().m_isAerialArts &&
           std::abs(RigidBody()->Velocity().y) <= m_param->enableJustAttackVelocityY;
}

void Chara::StartJustRecieveToss() {
    if (m_justRecieveTossParam && !m_isZone && m_state.Row().m_isEnableJustRecieveToss) {
        m_justRecieveTossTime = m_justRecieveTossParam->validTime;
    }
}

// Counts the window down and stops at zero, so a closed window never goes negative.
void Chara::UpdateJustRecieveToss() {
    if (m_justRecieveTossParam) m_justRecieveTossTime = std::max(m_justRecieveTossTime - Clock::Delta(), 0.0f);
}

void Chara::SetupZone(int a_level) {
    m_zoneParam = OmbristSystem::Instance()->GetZoneParam(a_level);
}

// The fraction is cut off: a maximum life of 150 at a rate of 0.25 costs 37. Needs m_zoneParam, so
// callers must check it first.
int Chara::ZoneCost() const {
    return static_cast<int>(m_lifeMax * m_zoneParam->beginDamageRate);
}

// Life is cut to a whole number and gets one point of slack: 36.4 counts as 37 and meets a cost of
// 37.
bool Chara::IsEnableZoneStamina() const {
    return m_zoneParam && static_cast<int>(m_life) + 1 >= ZoneCost();
}

// The cost is paid before anything else, and if that damage is fatal the zone does not start.
void Chara::StartZone() {
    if (!IsEnableUseZone() || Damage(ZoneCost(), false)) return;
    m_zoneParticle = KVO_System::Particle()->PlayAttachNode("FX_Zone", GetNode(), true, false);
    m_zoneSE = KVO_System::Sound()->PlaySE("SE_ZONE");
    OmbristSystem::CharaManager()->SetZoneChara(this);
    OmbristSystem::Instance()->TimeManager()->RequestStartControlType(LQM_TimeManager::ControlType::Zone, {Pauser()});
    // Must be done here, because UpdatePowerCharge() returns early during the zone and would leave
    // the effect running.
    CancelPowerCharge(true);
    m_isZone = true;
    m_zoneDamageTime = m_zoneParam->damageTimeFirst;
    PlayReaction(LMQ_List_ReactionSerifTypeDefine::StartZone, RivalOf(this));
}

// Drains life at intervals, the first lasting damageTimeFirst and the later ones damageTimeSecond.
void Chara::UpdateZone() {
    if (!m_isZone) return;
    m_zoneDamageTime -= Clock::Delta();
    if (m_zoneDamageTime > 0) return;
    m_zoneDamageTime = m_zoneParam->damageTimeSecond;
    // The zone would go on killing the dead, and keep everything else frozen.
    if (Damage(static_cast<int>(m_lifeMax * m_zoneParam->timeDamageRate), false)) EndZone();
}

// The guard makes a repeated call harmless: the end sound and the time request happen once per
// zone.
void Chara::EndZone() {
    if (!m_isZone) return;
    ReleaseEffect(m_zoneParticle, true);
    ReleaseSound(m_zoneSE);
    KVO_System::Sound()->PlaySE("SE_ZONE_END");
    OmbristSystem::CharaManager()->SetZoneChara(nullptr);
    OmbristSystem::Instance()->TimeManager()->RequestEndControlType(LQM_TimeManager::ControlType::Zone);
    m_isZone = false;
}

}  // namespace LQM::Object::Character
