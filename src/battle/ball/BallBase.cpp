/*
 * Runs the ball's flight from an attack to the ground. Attacked stores the context and launches
 * the ball, OnUpdate follows it past the top of its arc, and a touch of the ground bounces it and,
 * after a short delay, judges the landing. The ball has two nodes: its own, which carries the
 * flight, and the hit node, which pitching motions can offset from it. Hooks such as OnInit,
 * OnAttack and OnBounce let a subclass join in at fixed points.
 */
#include "battle/ball/BallBase.h"

#include "battle/character/Chara.h"
#include "battle/character/CharaManager.h"
#include "battle/dialogue/BattleEventManager.h"
#include "battle/dialogue/ScenarioManager.h"
#include "battle/effects/ReleaseHandle.h"
#include "battle/hits/AttackRecieve.h"
#include "battle/objects/BattleLayers.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/BallGameRows.h"
#include "battle/tables/LMQ_List_ScenarioParam.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider3D.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/util/KVO_TransformExtensions.h"

namespace LQM::Object {
namespace {

/// The height of its middle when it lies on the ground.
constexpr float kRestHeight = -1.15f;
/// Just above that, where the zone stops it.
constexpr float kZoneHeight = -0.65f;
// The time between touching the ground and JudgeGround, counted down by Clock::Delta.
constexpr float kJudgeDelay = 0.05f;
// A hop that would last no longer than this is dropped, so the bounces come to an end.
constexpr float kShortestRebound = 0.1f;
// Negative, so a bounce reverses the spin as well as halving it: 4 becomes -2.
constexpr float kSpinKeptInBounce = -0.5f;
/// Frees it from the ground at a launch.
constexpr float kLaunchLift = 0.01f;

}  // namespace

void BallBase::Describe(Fields<BallBase>& a_fields) {
    a_fields.Inherit<ObjectBase>();
    a_fields.Add("m_spriteRenderer", &BallBase::m_spriteRenderer);
    a_fields.Add("m_animator", &BallBase::m_animator).Required();
    // Marked required because the code here uses m_attackRecieve and m_animator without a null
    // check.
    a_fields.Add("m_attackRecieve", &BallBase::m_attackRecieve).Required();
}

void BallBase::OnStart() {
    // Triggers on the hit node take the same path as the ball's own contacts.
    m_attackRecieve->OnTriggerEnterCallback = [this](Collider3D& a_other) { OnOverlapBegin(a_other); };
}

Node* BallBase::HitTransform() const {
    return m_attackRecieve->GetNode();
}

void BallBase::Init() {
    m_attackedContext.Init();
    m_isTop = false;
    m_judgeTime = 0;
    m_isPlayEnvironmentEffect = false;
    m_playingPitchingType = nullptr;
    m_time = 0;
    m_timeMax = 1;
    RigidBody()->SetVelocity(Vec3(0));
    RigidBody()->SetAccel(Vec3(0));
    RigidBody()->SetAngularVelocity(Vec3(0));
    RigidBody()->Context().m_gravityScale = OmbristSystem::Instance()->GetFlyingBallGravity();
    for (Ref<KVO_Particle>& tail : m_tailEffect) ReleaseEffect(tail, true);
    ReleaseEffect(m_powerChargeEffect, false);
    ReleaseSound(m_loopSE);
    // Set to the present place so that neither the tail's angle nor the back wall's push uses a
    // position from before the reset.
    m_lastPosition = Position();
    RigidBody()->ExecUpdate();
    // Comes last, so a subclass sees the shared state already reset.
    OnInit();
}

void BallBase::Restart() {
    Init();
    SetDisplay(true);
    KVO_System::Particle()->Play("FX_appearBall", Position());
}

void BallBase::SetupStartPosition(const Chara* a_chara) {
    // Without a character the ball stays where it is. Otherwise it takes the character's x and z,
    // but a fixed height.
    if (a_chara) GetNode()->SetWorldPosition({a_chara->Position().x, BALL_START_HEIGHT, a_chara->Position().z});
}

void BallBase::SetupRestart() {
    // With no current scenario line the ball keeps its place, but is hidden all the same until
    // Restart shows it.
    const LMQ_List_ScenarioParam* line = OmbristSystem::ScenarioManager()->GetCurrentParam();
    if (line) SetupStartPosition(OmbristSystem::CharaManager()->GetChara(line->chara_id));
    SetDisplay(false);
}

void BallBase::Attacked(const AttackedContext& a_context) {
    // Runs before the new context is stored, so m_attackedContext still holds the previous attack
    // during this hook.
    OnAttack(a_context);
    m_attackedContext = a_context;
    // Has to follow the assignment above, because it reads the effect and sound names from
    // m_attackedContext.
    StartFlightEffects();

    const bool isRightwards = a_context.m_targetPosition.x > Position().x;
    RigidBody()->Context().m_gravityScale = GetGravityScale();
    RigidBody()->SetAngularVelocity({0, 0, isRightwards ? -a_context.m_angularVelocity : a_context.m_angularVelocity});
    m_time = 0;
    m_timeMax = GetTimeMax();
    m_isTop = false;
    m_judgeTime = 0;
    KVO_TransformExtensions::AddPositionY(GetNode(), kLaunchLift);

    // An override in the context wins over the arts' own pitching type. With neither, the row is
    // null and the hook rate is 1.
    const LMQ_List_PitchingParam* pitching = a_context.m_pitchingParamOverride;
    if (!pitching && a_context.m_artsParam) {
        pitching = OmbristSystem::Instance()->GetPitchingParam(a_context.m_artsParam->pitchingType);
    }
    // Comes after the spin is set, because a row may replace that spin, and before Jump, because a
    // null row moves the ball's node to where the hit node is.
    PlayPitchingParam(pitching);
    m_isPlayEnvironmentEffect = false;
    Jump(a_context.m_targetPosition, GetTimeMax(), pitching ? pitching->hookRate : 1);
}

void BallBase::StartFlightEffects() {
    StopTailEffect();
    ReleaseEffect(m_powerChargeEffect, true);
    ReleaseSound(m_loopSE);

    KVO_ParticleManager* effects = KVO_System::Particle();
    const LMQ_List_ArtsParam* arts = m_attackedContext.m_artsParam;
    if (arts && !arts->effectName.empty()) {
        // Moves on to the next slot and wraps at the end: with three slots, 2 is followed by 0.
        // Init goes over the whole array, so tails in earlier slots are released too.
        m_tailEffectIndex = (m_tailEffectIndex + 1) % m_tailEffect.size();
        m_tailEffect[m_tailEffectIndex] = effects->PlayAttachNode(arts->effectName, HitTransform());
    }
    if (const std::string& charge = m_attackedContext.m_powerChargeEffectName; !charge.empty()) {
        m_powerChargeEffect = effects->PlayAttachNode(charge, HitTransform(), true);
    }
    if (arts && !arts->loopSE.empty()) m_loopSE = KVO_System::Sound()->PlaySE(arts->loopSE);
}

void BallBase::StopTailEffect() {
    ReleaseEffect(m_tailEffect[m_tailEffectIndex], false);
}

void BallBase::PlayPitchingParam(const LMQ_List_PitchingParam* a_row) {
    m_playingPitchingType = a_row;
    if (!a_row || a_row->id == 0) {
        // Folds the hit node's offset into the ball's node, so the ball does not appear to jump.
        // With an unrotated, unscaled node at height 1 and an offset of 3, the node goes to 4 and
        // the offset to 0. Clearing the offset first would lose the 3.
        GetNode()->SetWorldPosition(HitTransform()->WorldPosition());
        HitTransform()->SetLocalPosition(Vec3(0));
        m_animator->SetInt("PitchingType", 0);
        return;
    }
    m_animator->SetInt("PitchingType", a_row->animation);
    if (a_row->isInitRotateRoot == 1) {
        KVO_TransformExtensions::SetEulerAngles(GetNode(), 0, 0, static_cast<float>(a_row->InitRotateRootValue));
    }
    if (a_row->isOverrideRotateRoot == 1) {
        // With a base of 100, an addition of 50 and a random value of 0.5 the spin is 125. It
        // turns to -125 when the last character to touch the ball stands to its right.
        const float spin = a_row->rotateRootBase + Random::Value() * a_row->rotateRootAdd;
        const bool isFromRight = LastTouchChara() && LastTouchChara()->Position().x > Position().x;
        RigidBody()->SetAngularVelocity({0, 0, isFromRight ? -spin : spin});
    }
}

void BallBase::Bounce(float a_reflectRate) {
    StopTailEffect();
    ReleaseEffect(m_powerChargeEffect, true);
    ReleaseSound(m_loopSE);
    // The shake is cleared below once the ball hops, so later bounces of the same attack do not
    // shake again.
    if (m_attackedContext.m_shakeTime > 0) {
        OmbristSystem::Instance()->Shaker(m_attackedContext.m_shakerForce, m_attackedContext.m_shakeTime);
    }

    const Vec3 velocity = RigidBody()->Velocity();
    const float gravity = kGravity * RigidBody()->Context().m_gravityScale;
    // The time a hop takes to come back to its starting height. Falling at -6 with a rate of 0.5
    // and gravity of -10 gives 2 * -6 * 0.5 / -10 = 0.6, so a sideways speed of 2 lands it 1.2
    // further on. Without gravity there is no hop.
    const float rebound = gravity == 0 ? 0 : 2 * velocity.y * a_reflectRate / gravity;
    RigidBody()->SetAngularVelocity({0, 0, kSpinKeptInBounce * RigidBody()->AngularVelocity().z});
    if (rebound > kShortestRebound) {
        m_attackedContext.m_shakerForce = 0;
        m_attackedContext.m_shakeTime = 0;
        // Has to come before Position() is read for the jump, so that the hop starts where the hit
        // node touched the ground.
        PlayPitchingParam(nullptr);
        Jump(Position() + Vec3(velocity.x, 0, velocity.z) * rebound, rebound, 1);
    }
    OnBounce();
}

void BallBase::SetHitHeight(float a_height) {
    KVO_TransformExtensions::SetPositionY(HitTransform(), a_height);
}

void BallBase::ClampToGround() {
    // Catches a ball that has sunk below its rest height whether or not a contact was reported: a
    // hit node at -1.4 is put back to -1.15 and then counts as touching.
    if (HitTransform()->WorldPosition().y >= kRestHeight) return;
    SetHitHeight(kRestHeight);
    TouchGround();
}

void BallBase::TouchGround() {
    // A landing can be reported by a contact, a trigger or the clamp. Once a hop has turned the
    // ball upward, further reports are ignored.
    if (RigidBody()->Velocity().y >= 0) return;
    Bounce(BounceForce());
    m_judgeTime = kJudgeDelay;
}

void BallBase::OnContactBegin(const Contact3D& a_contact) {
    OnOverlapBegin(a_contact.m_other);
}

void BallBase::OnOverlapBegin(Collider3D& a_other) {
    if (BattleLayers::IsOn(a_other.GetNode(), BattleLayers::kGround)) TouchGround();
}

void BallBase::OnOverlapStay(Collider3D& a_other) {
    if (!BattleLayers::IsOn(a_other.GetNode(), BattleLayers::kBack)) return;
    // Undoes the sideways and depth movement since the last update but keeps the height, so the
    // ball can still fall along the back.
    GetNode()->SetWorldPosition({m_lastPosition.x, Position().y, m_lastPosition.z});
}

void BallBase::OnUpdate() {
    // Comes before the clamp: a ball that the zone lifts to -0.65 is above the rest height again
    // and does not bounce in this update.
    OfferZone();
    ClampToGround();
    m_time += Clock::Delta();
    if (!m_isTop && IsPastHalfway() && IsGameRunning()) PassTop();
    UpdateJudgement();
    UpdateFlightEffects();
    // Stored last, because the tail's angle is worked out from the travel since the previous
    // update.
    m_lastPosition = Position();
}

// At the last moment before it lands, the receiver may stop time to save it.
void BallBase::OfferZone() {
    if (!IsEnableZone() || !IsGameRunning() || !IsPastHalfway()) return;
    Chara* receiver = Receiver();
    if (HitTransform()->WorldPosition().y >= kZoneHeight || !receiver || !receiver->IsEnableUseZone()) return;
    // The hit node is lifted first and the offset folded in second, so the ball's node takes over
    // the lifted height. A ball that drops from -0.5 to -1.3 in one update is still caught and
    // waits at -0.65.
    SetHitHeight(kZoneHeight);
    PlayPitchingParam(nullptr);
    receiver->StartZone();
}

void BallBase::PassTop() {
    // Keeps this to one call per flight; Attacked and Init clear it.
    m_isTop = true;
    const int scenarioId =
        OmbristSystem::BattleEventManager()->TriggerEvent(LMQ_List_BattleEventTriggerTypeDefine::BallTop);
    if (NextTargetChara() && IsEnableSerif()) PlayTopLines(scenarioId);

    // A story with no scenario line left is over, so the stage is cleared at the top of the arc
    // and the ball never comes down in view.
    const bool isStoryOver = OmbristSystem::GameMode() == LMQ_List_GameModeDefine::Story &&
                             !OmbristSystem::ScenarioManager()->GetCurrentParam();
    if (!isStoryOver) return;
    OmbristSystem::StageClear();
    SetDisplay(false);
}

void BallBase::PlayTopLines(int a_eventScenarioId) {
    constexpr auto kColor = UI::BalloonColorType::Chara;
    constexpr auto kTiming = LMQ_List_SerifTimingDefine::BallTop;
    ScenarioManager* dialogue = OmbristSystem::ScenarioManager();
    if (OmbristSystem::GameMode() == LMQ_List_GameModeDefine::Arcade) {
        // In arcade mode an event's scenario takes the place of the usual reaction, so the two do
        // not speak at once.
        if (a_eventScenarioId == BattleEventManager::kNoScenario) {
            NextTargetChara()->PlayReaction(m_attackedContext.m_reactionSerif, LastTouchChara());
        } else {
            dialogue->Play(a_eventScenarioId, !dialogue->GetCurrentParam(), kColor, false);
        }
    }
    const LMQ_List_ScenarioParam* line = dialogue->GetCurrentParam();
    // In either mode the current line is spoken here only if it is timed for the top of the ball's
    // arc.
    if (!line || line->serif_timing != kTiming) return;
    dialogue->Play(OmbristSystem::CharaManager()->GetChara(line->chara_id), LastTouchChara(), kTiming, true, kColor,
                   false);
}

void BallBase::UpdateJudgement() {
    if (m_judgeTime <= 0) return;
    m_judgeTime -= Clock::Delta();
    // Tested again after the subtraction, so the judgement runs once, on the update that crosses
    // zero. With steps of 0.02 the delay of 0.05 goes 0.03, 0.01, -0.01 and fires on the third.
    if (m_judgeTime <= 0) JudgeGround();
}

void BallBase::UpdateFlightEffects() {
    if (const KVO_Particle* tail = m_tailEffect[m_tailEffectIndex]) {
        const Vec3 travel = Position() - m_lastPosition;
        // Turns the tail along the path: travel of 1 right and 1 up gives 45 degrees.
        KVO_TransformExtensions::SetEulerAnglesZ(tail->GetNode(), glm::degrees(std::atan2(travel.y, travel.x)));
    }

    const LMQ_List_PitchingParam* pitching = m_playingPitchingType;
    if (!pitching || pitching->environmentEffectName.empty() || m_isPlayEnvironmentEffect) return;
    // The row's timing is compared with the normalized flight time, so a timing of 0.4 holds the
    // effect back until that point; the flag then keeps it to once per attack.
    if (pitching->environmentEffectTiming > GetNormarilzeTime()) return;
    m_isPlayEnvironmentEffect = true;
    if (const KVO_Particle* effect = KVO_System::Particle()->Play(pitching->environmentEffectName, Vec3(0))) {
        // Mirrored by the sign of the sideways acceleration; zero counts as positive.
        effect->GetNode()->SetLocalScale({RigidBody()->Accel().x >= 0 ? -1 : 1, 1, 1});
    }
}

bool BallBase::IsStrongAttack() const {
    return m_attackedContext.m_artsParam && m_attackedContext.m_artsParam->strongAttack > 0;
}

BallBase::EnableTarget BallBase::GetEnableTarget(const Chara* a_chara) {
    // The character must not be null, here or in IsAmong.
    return a_chara->IsPlayerChara() ? EnableTarget::Player : EnableTarget::Other;
}

bool BallBase::IsAmong(const Chara* a_chara, EnableTarget a_targets) {
    // Tests shared bits, so a_targets can combine several targets.
    return (static_cast<int>(GetEnableTarget(a_chara)) & static_cast<int>(a_targets)) != 0;
}

bool BallBase::IsGameRunning() {
    return OmbristSystem::State()->Row().m_isGameStart;
}

Character::Chara* BallBase::Receiver() const {
    const BattleEventManager* events = OmbristSystem::BattleEventManager();
    // When the player touched the ball last the enemy receives it; any other last toucher makes
    // the player the receiver.
    return LastTouchChara() == events->PlayerChara() ? events->EnemyChara() : events->PlayerChara();
}

}  // namespace LQM::Object
