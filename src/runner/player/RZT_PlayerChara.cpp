/*
 * Binds the runner to its scene and table data and answers the questions about its surroundings
 * that its rules ask. Describe() registers the tuning fields, and Setup() then finds the nodes,
 * picks the character's row and enters the first state. The probes cast short lines from the
 * runner's position against the ground or wall layers. What they hit goes through SurfaceOf(),
 * which lets the current row switch special surfaces off. Setup() must come before the other
 * methods that use the character row, the body or the layers.
 */
#include "runner/player/RZT_PlayerChara.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/util/KVO_TransformExtensions.h"
#include "meta/heroine/KVO_Chara.h"
#include "runner/objects/RZT_GroundAttribute.h"
#include "runner/player/RZT_PlayerCharaState.h"

namespace {

constexpr float kWallReach = 1.2f;

}  // namespace

void RZT_PlayerChara::Describe(Fields<RZT_PlayerChara>& a_fields) {
    using Self = RZT_PlayerChara;
    a_fields.Add("m_stateList", &Self::m_stateList).Required();
    // The heights here are measured from the runner's position, from which the probes add them.
    a_fields.Add("m_gripHeight", &Self::m_gripHeight);
    a_fields.Add("m_gripStayCheckHeight", &Self::m_gripStayCheckHeight);
    a_fields.Add("m_gripCheckHeight", &Self::m_gripCheckHeight);
    a_fields.Add("m_wallingHeight1", &Self::m_wallingHeight1);
    a_fields.Add("m_wallingHeight2", &Self::m_wallingHeight2);
    a_fields.Add("m_walledHeight1", &Self::m_walledHeight1);
    a_fields.Add("m_walledHeight2", &Self::m_walledHeight2);
    // The full width: CheckGround() probes half of it to each side.
    a_fields.Add("m_groundWidth", &Self::m_groundWidth);
    a_fields.Add("m_groundHeightOffset", &Self::m_groundHeightOffset);
    a_fields.Add("m_attackHighLowThreshold", &Self::m_attackHighLowThreshold);
    a_fields.Add("m_ceilingHeight1", &Self::m_ceilingHeight1);
    a_fields.Add("m_ceilingHeight2", &Self::m_ceilingHeight2);
    a_fields.Add("m_avoidColor", &Self::m_avoidColor);
    a_fields.Add("m_avoidMaskOn", &Self::m_avoidMaskOn);
    a_fields.Add("m_avoidBlinkSpeed", &Self::m_avoidBlinkSpeed);
    a_fields.Add("m_avoidCoolColor", &Self::m_avoidCoolColor);
    a_fields.Add("m_avoidCoolMaskOn", &Self::m_avoidCoolMaskOn);
    a_fields.Add("m_avoidCoolBlinkSpeed", &Self::m_avoidCoolBlinkSpeed);
    a_fields.Add("m_damageColor", &Self::m_damageColor);
    a_fields.Add("m_damageMaskOn", &Self::m_damageMaskOn);
    a_fields.Add("m_damageBlinkSpeed", &Self::m_damageBlinkSpeed);
    a_fields.Add("m_jumpLimitColor", &Self::m_jumpLimitColor);
    a_fields.Add("m_jumpLimitMaskOn", &Self::m_jumpLimitMaskOn);
    a_fields.Add("m_jumpLimitBlinkSpeed", &Self::m_jumpLimitBlinkSpeed);
    a_fields.Add("m_shadowObject", &Self::m_shadowObject).Required();
    a_fields.Method("CureLife", &Self::CureLife);
    a_fields.Method("PlayJumpAttackSE", &Self::PlayJumpAttackSE);
}

void RZT_PlayerChara::Setup(int a_id) {
    m_kvoChara = GetNode()->GetBelow<KVO_Chara>();
    m_kvoChara->Setup();
    m_rigid = GetNode()->Get<Body2D>();
    m_anim = GetNode()->GetBelow<Animator>();
    m_body = KVO_TransformExtensions::FindRecursively(GetNode(), "j_KVOS_BODY");
    m_leftHand = KVO_TransformExtensions::FindRecursively(GetNode(), "BalloonAttach");
    m_groundLayers = LayerMask::Named("Ground");
    // Ground counts as wall too, so the side of a platform stops the runner, while landing and
    // ledges look at the ground layer alone.
    m_wallLayers = m_groundLayers | LayerMask::Named("Environment");

    const auto& rows = KVO_System::Parameter()->Chara();
    const auto row = std::ranges::find(rows, a_id, &KVO_List_CharaParam::id);
    // An unknown id falls back to the first row, and an empty table throws. The pointer leads into
    // the table itself, so the rows must stay in place while the runner lives.
    m_param = row != rows.end() ? &*row : &rows.at(0);
    m_life = m_lifeMax = m_param->life;
    // CountDistance() measures from here, so the way to the starting place is not counted as
    // distance run.
    m_lastPosition = Position();
    // Comes last, because entering a state uses the row, the animator and the body found above.
    ChangeState(State::Ready);
}

void RZT_PlayerChara::OnDestroy() {
    // Takes the tint off the character's model, which may still carry one from a dodge or a hit.
    if (m_kvoChara) m_kvoChara->SetMaskColor(Color::White(), 0);
}

KVO_Chara* RZT_PlayerChara::KvoChara() const {
    return m_kvoChara;
}

std::string_view RZT_PlayerChara::GetStateName() const {
    return m_stateParam ? std::string_view(m_stateParam->m_stateName) : std::string_view();
}

bool RZT_PlayerChara::IsGround() const {
    // False before the first state is entered, so callers need no check of their own.
    return m_stateParam && m_stateParam->m_isGround;
}

bool RZT_PlayerChara::HasAirJump() const {
    // Each balloon grants one more jump: an allowance of 1 with two balloons permits three before
    // the count must be reset.
    return m_doubleJumpCount < m_param->doubleJumpCount + BalloonCount();
}

std::optional<Hit2D> RZT_PlayerChara::ProbeGround(Vec2 a_from, Vec2 a_to) const {
    // Both ends are offsets from the feet and are not mirrored. A caller that looks ahead
    // multiplies x by Facing() itself.
    const Vec2 feet(Position());
    return CastLine2D(feet + a_from, feet + a_to, m_groundLayers);
}

std::optional<Hit2D> RZT_PlayerChara::ProbeLedge(float a_height) const {
    return ProbeGround({0, a_height}, {Facing() * kLedgeReach, a_height});
}

bool RZT_PlayerChara::ProbeWall(float a_height) const {
    const Vec2 from = Vec2(Position()) + Vec2(0, a_height);
    return CastLine2D(from, from + Vec2(Facing() * kWallReach, 0), m_wallLayers).has_value();
}

RZT_GroundAttribute* RZT_PlayerChara::SurfaceOf(const Collider2D& a_collider) const {
    // Needs a current row. Null stands both for a surface without the attribute and for a row that
    // ignores it, and callers treat the two alike.
    return m_stateParam->m_isDisableGroundAttribute ? nullptr : a_collider.GetNode()->Get<RZT_GroundAttribute>();
}

RunnerState RZT_PlayerChara::PlainLanding() const {
    // Swaying needs both the character's flag and a sway state in the row. The result may still be
    // State::None, which Land() checks for.
    const bool sways = m_param->isSway == 1 && m_stateParam->m_swayChange != State::None;
    return sways ? m_stateParam->m_swayChange : m_stateParam->m_landedChange;
}

KVO_Particle* RZT_PlayerChara::PlayEffect(const std::string& a_name, bool a_isOnBody) {
    // A row without an effect has an empty name. The result is kept by PresentState() to stop the
    // effect at the next change.
    if (a_name.empty()) return nullptr;
    KVO_ParticleManager* effects = KVO_System::Particle();
    return a_isOnBody ? effects->PlayAttachNode(a_name, m_body) : effects->Play(a_name, GetNode());
}
