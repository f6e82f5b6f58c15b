/*
 * Moves an animated character frame by frame and passes changes of its looks on to the animator,
 * material and face parts. OnUpdate settles gravity and horizontal velocity, then lets the walk
 * steer and feed "MoveSpeed" to the animator. OnLateUpdate turns what the clip did to the model
 * into velocity and notes the position for the next stall check. Walk and root motion share the
 * rigid body's velocity, and the late step overwrites the walk's value while root motion is on.
 * OnStart finds the animator; without one, clip changes and root motion are skipped.
 */
#include "battle/character/CharaBase.h"

#include "battle/effects/LQM_FeelEffect.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "meta/heroine/face/KVO_Chara_PositionSlider.h"
#include "meta/heroine/face/KVO_Chara_ToggleObjects.h"

namespace LQM::Object {
namespace {

/// A walk that moves less than this in a frame has run into something.
constexpr float kStallDistance = 0.01f;
/// From the squared walking speed to the animator's "MoveSpeed".
constexpr float kAnimationSpeedScale = 0.005f;
// Multiplied by the frame time to give the share of the gap closed: at 0.02 s that is 0.16.
constexpr float kAnimationSpeedBlend = 8;
// A fading speed would only creep towards 0, so below this it is set to 0.
constexpr float kAnimationRestSpeed = 0.001f;

float AtLeastWalking(float a_speed) {
    if (std::abs(a_speed) >= CharaBase::WalkingSpeed) return a_speed;
    return a_speed > 0 ? CharaBase::WalkingSpeed : -CharaBase::WalkingSpeed;
}

void SetShape(KVO_Chara_ToggleObjects* a_part, int a_index) {
    if (a_part) a_part->SetIndex(a_index);
}

int ShapeOf(const KVO_Chara_ToggleObjects* a_part) {
    return a_part ? a_part->GetIndex() : 0;
}

int ShapeCount(const KVO_Chara_ToggleObjects* a_part) {
    return a_part ? a_part->GetCount() : 0;
}

}  // namespace

void CharaBase::AnimationOverride::Describe(Fields<AnimationOverride>& a_fields) {
    a_fields.Add("m_clipName", &AnimationOverride::m_clipName);
    a_fields.Add("m_animationClip", &AnimationOverride::m_animationClip);
    a_fields.Add("m_isWeapon", &AnimationOverride::m_isWeapon);
}

// Lists what is configured from outside. The animator, the effect instance and the walk state are
// left out because OnStart, Move and the frame updates fill them.
void CharaBase::Describe(Fields<CharaBase>& a_fields) {
    a_fields.Inherit<ObjectBase>();
    a_fields.Add("m_animationOverrideArray", &CharaBase::m_animationOverrideArray);
    a_fields.Add("m_faceMayuge", &CharaBase::m_faceMayuge);
    a_fields.Add("m_faceMatsugeRight", &CharaBase::m_faceMatsugeRight);
    a_fields.Add("m_faceMabutaRight", &CharaBase::m_faceMabutaRight);
    a_fields.Add("m_faceMatsugeLeft", &CharaBase::m_faceMatsugeLeft);
    a_fields.Add("m_faceMabutaLeft", &CharaBase::m_faceMabutaLeft);
    a_fields.Add("m_faceMouth", &CharaBase::m_faceMouth);
    a_fields.Add("m_faceEyeSlider", &CharaBase::m_faceEyeSlider);
    a_fields.Add("m_feelEffectPrefab", &CharaBase::m_feelEffectPrefab);
}

// The model's resting place has to be noted here, before the first late update, because
// ApplyRootMotion puts the model back to it. Without an animator there is no emotion icon either,
// as the icon is attached to the animator's node.
void CharaBase::OnStart() {
    m_animator = GetNode()->GetBelow<engine::Animator>();
    if (!m_animator) return;
    if (m_feelEffectPrefab) m_feel = Instantiate<LQM_FeelEffect>(m_feelEffectPrefab, m_animator->GetNode());
    m_defaultAnimatorLocalPosition = m_animator->GetNode()->LocalPosition();
    ChangeAnimation(false);
}

void CharaBase::OnUpdate() {
    const bool isRootMotion = IsEnableRootMotion();
    // During root motion the clip also decides the height, and gravity would pull against it.
    RigidBody()->Context().m_isUseGravity = !isRootMotion;
    // This has to come before UpdateWalk, which sets the velocity again for a walk that goes on. A
    // stalled walk sets nothing and so stays at rest. The vertical part is kept so that falling
    // continues.
    if (!isRootMotion && IsDisableUpdateVelocity()) RigidBody()->SetVelocity({0, RigidBody()->Velocity().y, 0});
    UpdateWalk();
}

void CharaBase::OnLateUpdate() {
    if (m_animator) ApplyRootMotion();
    m_lastPosition = Position();
}

// What the clip did to the model becomes motion of the whole object, and the model goes back to its place.
void CharaBase::ApplyRootMotion() {
    Node* model = m_animator->GetNode();
    const Vec3 animated = model->LocalPosition();
    if (!IsEnableRootMotion()) {
        // With root motion off the reference stays at zero, so the next root motion clip is
        // measured from the model's origin.
        InitLastAnimatorLocalPosition();
    } else if (Clock::Delta() > 0) {
        // Travel since the last frame divided by the frame time gives the speed: 0.05 units in
        // 0.02 s become 2.5 units per second. A frame without time is skipped, which avoids a
        // division by zero and leaves its travel for the next frame.
        Vec3 travel = animated - m_lastAnimatorLocalPosition;
        // Clips are made for one facing, so a mirrored character needs the sideways travel turned
        // round.
        if (IsLRReverse()) travel.x = -travel.x;
        RigidBody()->SetVelocity(travel / Clock::Delta());
        m_lastAnimatorLocalPosition = animated;
    }
    if (animated != m_defaultAnimatorLocalPosition) model->SetLocalPosition(m_defaultAnimatorLocalPosition);
}

// Starts a walk, or redirects one in progress. m_isBeginMove lets the first frame steer although
// the character has not moved yet; otherwise the stall check would stop the walk before it began.
void CharaBase::Move(Vec3 a_target, float a_speed, float a_interruptionTime) {
    m_moveTargetPoint = a_target;
    m_isMove = true;
    m_moveSpeed = a_speed;
    m_lastPosition = Position();
    m_isBeginMove = true;
    m_isEnableMoveInterruption = a_interruptionTime > 0;
}

// A manual end, as on arrival, holds the walking animation for WalkingTime. Any other end lets it
// fade at once.
void CharaBase::EndMove(bool a_isManual) {
    if (a_isManual) m_walkingTime = WalkingTime;
    m_isMove = false;
}

// Steering comes first because WalkAnimationSpeed reads the velocity that it sets.
void CharaBase::UpdateWalk() {
    const float blend = Clock::Delta() * kAnimationSpeedBlend;
    if (m_walkingTime > 0) m_walkingTime -= Clock::Delta();
    if (m_isMove) {
        SteerToTarget();
        m_animatorMoveSpeed = AtLeastWalking(Lerp(m_animatorMoveSpeed, WalkAnimationSpeed(), blend));
        // Without interruption the flag stays set, so SteerToTarget keeps pushing even against an
        // obstacle.
        if (m_isEnableMoveInterruption) m_isBeginMove = false;
    } else {
        m_animatorMoveSpeed = Lerp(m_animatorMoveSpeed, 0.0f, blend);
        if (std::abs(m_animatorMoveSpeed) <= kAnimationRestSpeed) m_animatorMoveSpeed = 0;
        if (m_walkingTime > 0) m_animatorMoveSpeed = AtLeastWalking(m_animatorMoveSpeed);
    }
    if (m_animator) m_animator->SetFloat("MoveSpeed", m_animatorMoveSpeed);
}

void CharaBase::SteerToTarget() {
    const Vec3 position = Position();
    const Vec3 way = m_moveTargetPoint - position;
    const Vec3 velocity = Normalized(way) * Vec3(m_moveSpeedRate.x, 0, m_moveSpeedRate.z) * m_moveSpeed;
    // A rate above 1 lengthens the step; unless that counts, the walk can swing across its target for ever.
    const float step = std::max(m_moveSpeed, glm::length(velocity)) * Clock::Delta();
    // If this frame's step would reach or pass the target, the character is placed on it. With
    // speed 10 and a frame of 0.02 s that happens within 0.2 units. The height is kept, since the
    // walk only governs x and z.
    if (glm::length(way) <= step) {
        EndMove(true);
        RigidBody()->SetVelocity(Vec3(0));
        GetNode()->SetWorldPosition({m_moveTargetPoint.x, position.y, m_moveTargetPoint.z});
    } else if (m_isBeginMove || glm::distance(m_lastPosition, position) >= kStallDistance) {
        RigidBody()->SetVelocity(velocity);
    }
}

// Positive forwards and negative backwards.
float CharaBase::WalkAnimationSpeed() const {
    const Vec3 velocity = RigidBody()->Velocity();
    const Vec2 pace{velocity.x / m_moveSpeedRate.x, velocity.z / m_moveSpeedRate.z};
    const float speed = glm::dot(pace, pace) * kAnimationSpeedScale;
    const bool isBackwards = IsLRReverse() ? velocity.x > 0 : velocity.x < 0;
    return isBackwards ? -speed : speed;
}

// Applies only the entries of the set in use. A clip slot without an entry in that set keeps the
// clip it had.
void CharaBase::ChangeAnimation(bool /*a_isWeapon*/) {
    const bool isArmed = m_animator && m_animator->GetBool("Weapon");
    for (const AnimationOverride& entry : m_animationOverrideArray) {
        if (entry.m_isWeapon == isArmed) ChangeAnimationClip(entry.m_clipName, entry.m_animationClip);
    }
}

void CharaBase::ChangeAnimationClip(std::string_view a_clipName, const ClipHandle& a_clip) {
    if (m_animator) m_animator->OverrideClip(a_clipName, a_clip);
}

void CharaBase::SetMaskColor(Color a_color, float a_maskOn) {
    // Looked up on first use and then kept. Inactive nodes are searched too, so a hidden model can
    // be tinted.
    if (!m_renderer) m_renderer = GetNode()->GetBelow<Material>(Search::IncludeInactive);
    if (!m_renderer) return;
    m_renderer->SetColor("_MaskColor", a_color);
    m_renderer->SetFloat("_MaskOn", a_maskOn);
}

void CharaBase::SetFaceMayugeIndex(int a_index) {
    SetShape(m_faceMayuge, a_index);
}

int CharaBase::GetFaceMayugeIndex() const {
    return ShapeOf(m_faceMayuge);
}

int CharaBase::GetFaceMayugeCount() const {
    return ShapeCount(m_faceMayuge);
}

void CharaBase::SetFaceEyeRightIndex(int a_index) {
    SetShape(m_faceMatsugeRight, a_index);
    SetShape(m_faceMabutaRight, a_index);
}

// Both parts of an eye are set together, so reading one of them is enough.
int CharaBase::GetFaceEyeRightIndex() const {
    return ShapeOf(m_faceMatsugeRight);
}

void CharaBase::SetFaceEyeLeftIndex(int a_index) {
    SetShape(m_faceMatsugeLeft, a_index);
    SetShape(m_faceMabutaLeft, a_index);
}

int CharaBase::GetFaceEyeLeftIndex() const {
    return ShapeOf(m_faceMatsugeLeft);
}

void CharaBase::SetFaceEyeIndex(int a_index) {
    SetFaceEyeRightIndex(a_index);
    SetFaceEyeLeftIndex(a_index);
}

// The left eye speaks for both, as SetFaceEyeIndex gives them the same index.
int CharaBase::GetFaceEyeCount() const {
    return ShapeCount(m_faceMatsugeLeft);
}

void CharaBase::SetFaceEyePositionX(float a_x) {
    if (m_faceEyeSlider) m_faceEyeSlider->SetSliderX(a_x);
}

float CharaBase::GetFaceEyePositionX() const {
    return m_faceEyeSlider ? m_faceEyeSlider->SliderX() : 0;
}

void CharaBase::SetFaceEyePositionY(float a_y) {
    if (m_faceEyeSlider) m_faceEyeSlider->SetSliderY(a_y);
}

float CharaBase::GetFaceEyePositionY() const {
    return m_faceEyeSlider ? m_faceEyeSlider->SliderY() : 0;
}

void CharaBase::SetFaceMouthIndex(int a_index) {
    SetShape(m_faceMouth, a_index);
}

int CharaBase::GetFaceMouthIndex() const {
    return ShapeOf(m_faceMouth);
}

int CharaBase::GetFaceMouthCount() const {
    return ShapeCount(m_faceMouth);
}

KVO_Chara_PositionSlider* CharaBase::FaceEyeSlider() const {
    return m_faceEyeSlider;
}

LQM_FeelEffect* CharaBase::Feel() const {
    return m_feel;
}

}  // namespace LQM::Object
