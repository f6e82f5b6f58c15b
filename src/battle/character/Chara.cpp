// A character's set-up, its frame, and its looks and lines.
#include "battle/character/Chara.h"

#include "battle/character/CharaManager.h"
#include "battle/dialogue/BattleEventManager.h"
#include "battle/dialogue/ScenarioManager.h"
#include "battle/effects/ReleaseHandle.h"
#include "battle/hits/AttackRecieve.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/LMQ_List_CharaParam.h"
#include "engine/animation/Animator.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/util/KVO_TransformExtensions.h"

namespace LQM::Object::Character {
namespace {

constexpr std::string_view kBodyBone = "j_KVOS_BODY";
constexpr int kHeadLayer = 1;

/// A tint that pulses between nothing and its amplitude.
struct Flash {
    // The speed is in radians, so 56 gives about nine pulses a second and 24 about four.
    Color m_color;
    float m_amplitude;
    float m_radiansPerSecond;
};
constexpr Flash kJustFlash{{0.33f, 0.33f, 1, 1}, 0.3f, 56};
constexpr Flash kChargeFlash{{1, 0.66f, 0.66f, 1}, 0.4f, 56};
constexpr Flash kZoneFlash{Color::White(), 0.25f, 56};
constexpr Flash kTensionFlash{Color::White(), 0.2f, 24};
// Zero amplitude keeps the tint's strength at zero whatever the pulse is.
constexpr Flash kNoFlash{Color::White(), 0, 0};

}  // namespace

void Chara::Describe(Fields<Chara>& a_fields) {
    a_fields.Inherit<CharaBase>();
    a_fields.Add("MoveSpeedRate", &Chara::MoveSpeedRate);
    a_fields.Add("m_id", &Chara::m_id);
    a_fields.Add("m_stateData", &Chara::m_stateData).Required();
    a_fields.Add("m_facialData", &Chara::m_facialData).Required();
    // The colliders are not marked as required, which is why OnStart tests the ones it hooks up.
    a_fields.Add("m_attackSensorCollision", &Chara::m_attackSensorCollision);
    a_fields.Add("m_attackCollision", &Chara::m_attackCollision);
    a_fields.Add("m_tossCollision", &Chara::m_tossCollision);
    a_fields.Add("m_recieveCollision", &Chara::m_recieveCollision);
    a_fields.Add("m_flyingRecieveCollision", &Chara::m_flyingRecieveCollision);
    a_fields.Add("m_spikeCollision", &Chara::m_spikeCollision);
    a_fields.Add("m_blockCollision", &Chara::m_blockCollision);
    a_fields.Add("m_LRReverseTransform", &Chara::m_LRReverseTransform).Required();
    a_fields.Add("m_isEnableForceMoveSpeed", &Chara::m_isEnableForceMoveSpeed);
    a_fields.Add("m_forceMoveSpeed", &Chara::m_forceMoveSpeed);
}

void Chara::OnStart() {
    CharaBase::OnStart();
    m_state.Setup(this, m_stateData);
    m_facial.Setup(this, m_facialData);
    m_pitchingParamOverride = nullptr;
    m_isLanded = true;
    m_isLanding = false;
    if (m_attackSensorCollision) {
        // The callback holds a bare pointer to this character, so it must not be called after the
        // character is gone.
        m_attackSensorCollision->OnTriggerStayCallback = [this](Collider3D& a_other) { OnAttackSensor(a_other); };
    }
    if (m_attackCollision) {
        m_attackCollision->OnTriggerStayCallback = [this](Collider3D& a_other) { OnAttackCollision(a_other); };
    }
    // A body given through SetBody before the start is replaced here.
    m_body = KVO_TransformExtensions::FindRecursively(GetNode(), kBodyBone);
    InitParam();
    StartTask(CoPlayFirstLine());
}

Task Chara::CoPlayFirstLine() {
    co_await NextFrame();
    PlayReaction(LMQ_List_ReactionSerifTypeDefine::Default);
}

// Looks the row up by id and style and refills life to its maximum. SetStyle merely stores the
// name, so a new style takes hold when this runs again. If there is no row, life stays as it was;
// on a fresh character that is 0, which IsDead reads as dead.
void Chara::InitParam() {
    m_param = OmbristSystem::Instance()->GetCharaParam(m_id, m_styleName);
    if (!m_param) {
        Log::Error("Character {} has no row of the style '{}'", m_id, m_styleName);
        return;
    }
    m_life = m_lifeMax = static_cast<float>(m_param->life);
}

void Chara::OnUpdate() {
    // Without a row the whole frame is skipped, the base update and both state machines included.
    // UpdateMaskColor relies on this, since it reads m_param unchecked.
    if (!m_param) return;
    UpdateWalkControl();
    UpdateJumpStay();
    UpdateNoDamageTime();
    // Runs ahead of m_state.Update, so the tint follows the state row held before the machine
    // advances in this frame.
    UpdateMaskColor();
    UpdateKnockBackSmoke();
    CharaBase::OnUpdate();
    m_state.Update();
    m_facial.Update();
}

void Chara::SetHomeTargetTransform(Node* a_start, Node* a_home, Node* a_escape, Node* a_target) {
    m_startTransform = a_start;
    m_homeTransform = a_home;
    m_escapeTransform = a_escape;
    m_targetTransform = a_target;
}

// In arcade mode the battle event's enemy is sent to its home instead of its escape point;
// everyone else gets the stored escape node.
Node* Chara::GetEscapeTransform() const {
    const bool isArcadeRival = OmbristSystem::GameMode() == LMQ_List_GameModeDefine::Arcade &&
                               OmbristSystem::BattleEventManager()->EnemyChara() == this;
    return isArcadeRival ? m_homeTransform : m_escapeTransform;
}

bool Chara::IsPlayerChara() const {
    return OmbristSystem::CharaManager()->PlayerChara() == this;
}

void Chara::PlayReaction(LMQ_List_ReactionSerifTypeDefine a_type, Chara* a_target) {
    OmbristSystem::ScenarioManager()->PlayReactionSerif(a_type, this, a_target, UI::BalloonColorType::Chara);
}

void Chara::SetDefaultFacial(int a_type) {
    if (!m_param) return;
    // The type is relative to the character's own block of lines: type 2 with an offset of 300
    // asks for scenario 302. The first row found becomes the default face, and an empty list keeps
    // the previous one.
    const auto rows = OmbristSystem::Instance()->GetScenarioList(a_type + m_param->reactionSerifOffset);
    if (!rows.empty()) SetDefaultFacial(rows.front());
}

void Chara::PlayDefaultFacial() {
    if (!m_defaultFacialScenarioParam) return;
    OmbristSystem::ScenarioManager()->Play(this, nullptr, m_defaultFacialScenarioParam, true,
                                           UI::BalloonColorType::Chara, false);
}

void Chara::AttachEffect(std::string_view a_name) {
    // Effects pile up in the list, even under the same name, until DetachEffect releases them
    // together.
    m_attachParticleList.emplace_back(KVO_System::Particle()->PlayAttachNode(a_name, GetNode(), true, false));
}

void Chara::DetachEffect() {
    for (Ref<KVO_Particle>& effect : m_attachParticleList) ReleaseEffect(effect, false);
    m_attachParticleList.clear();
}

void Chara::SetDisableHead(bool a_isDisabled) {
    m_isDisableHead = a_isDisabled;
    // The weight drops at once when the head is disabled; enabling it again clears the flag but
    // does not raise the weight here.
    if (a_isDisabled) Animator()->SetLayerWeight(kHeadLayer, 0);
}

bool Chara::IsDisableHead() const {
    // Any one of three sources is enough: the character's own flag, its current state row or the
    // battle's state row. Clearing the flag alone may therefore leave the head disabled.
    return m_isDisableHead || m_state.Row().m_isDisableHead || OmbristSystem::State()->Row().m_isDisableHead;
}

// Picks one flash by priority: a just action first, then a charged aerial move, then the zone.
// Full tension shows when none of those applies.
void Chara::UpdateMaskColor() {
    Flash flash = IsEnableSpecial() ? kTensionFlash : kNoFlash;
    if (IsEnableJustRecieveToss() || IsEnableJustAttack()) {
        // The charge flash needs an aerial state, the row's spike height and at least one charge
        // phase, all at once.
        flash = kJustFlash;
    } else if (m_state.Row().m_isAerialArts && Position().y >= m_param->enableSpikeHeight && m_powerChargePhase > 0) {
        flash = kChargeFlash;
    } else if (m_isZone) {
        flash = kZoneFlash;
    } else {
        ReleaseSound(m_specialEnableSoundNode);
    }
    // Shifts the sine from -1..1 to 0..1, so the tint never goes negative. With an amplitude of
    // 0.4, a sine of 0 gives a strength of 0.2 and a sine of 1 gives 0.4.
    const float pulse = (std::sin(Clock::SceneTime() * flash.m_radiansPerSecond) + 1) / 2;
    SetMaskColor(flash.m_color, flash.m_amplitude * pulse);
}

}  // namespace LQM::Object::Character
