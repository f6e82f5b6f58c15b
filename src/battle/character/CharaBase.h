#pragma once

#include "battle/objects/ObjectBase.h"
#include "engine/animation/ClipHandle.h"

class KVO_Chara_PositionSlider;
class KVO_Chara_ToggleObjects;

namespace engine {
class Animator;
class Material;
}  // namespace engine
namespace LQM {
class LQM_FeelEffect;
}

namespace LQM::Object {

/// What every animated character needs: walking to a point, root motion, a face, a tint and an emotion icon.
class CharaBase : public ObjectBase {
public:
    /// A clip that stands in for another in the armed or the unarmed pose set.
    struct AnimationOverride {
        static void Describe(Fields<AnimationOverride>& a_fields);

        std::string m_clipName;
        ClipHandle m_animationClip;
        bool m_isWeapon = false;
    };

    /// The least size of the animator's "MoveSpeed" during a walk, and for `WalkingTime` seconds after it.
    static constexpr float WalkingSpeed = 0.15f;
    static constexpr float WalkingTime = 0.15f;

    static void Describe(Fields<CharaBase>& a_fields);

    /// With an interruption time above 0, a walk that is blocked stops steering.
    virtual void Move(Vec3 a_target, float a_speed, float a_interruptionTime);
    void EndMove(bool a_isManual);
    void SetMoveSpeed(float a_speed) { m_moveSpeed = a_speed; }
    void SetMoveSpeedRate(Vec3 a_rate) { m_moveSpeedRate = a_rate; }
    bool IsMove() const { return m_isMove; }
    Vec3 MoveTargetPoint() const { return m_moveTargetPoint; }
    float AnimationMoveSpeed() const { return m_animatorMoveSpeed; }

    virtual bool IsEnableRootMotion() const { return true; }
    /// The horizontal velocity is cleared in every frame.
    virtual bool IsDisableUpdateVelocity() const { return true; }
    void InitLastAnimatorLocalPosition() { m_lastAnimatorLocalPosition = Vec3(0); }

    /// Empty before the first frame.
    Ref<engine::Animator> Animator() const { return m_animator; }
    /// An animator keeps its own clip overrides.
    Ref<engine::Animator> AnimatorOverrider() const { return m_animator; }
    /// Applies the pose set that the animator's "Weapon" asks for, whatever the argument.
    void ChangeAnimation(bool a_isWeapon);
    void ChangeAnimationClip(std::string_view a_clipName, const ClipHandle& a_clip);
    void SetMaskColor(Color a_color, float a_maskOn);

    // The face. A part that is absent is skipped, and reads as 0.
    void SetFaceMayugeIndex(int a_index);
    int GetFaceMayugeIndex() const;
    int GetFaceMayugeCount() const;
    void SetFaceEyeRightIndex(int a_index);
    int GetFaceEyeRightIndex() const;
    void SetFaceEyeLeftIndex(int a_index);
    int GetFaceEyeLeftIndex() const;
    void SetFaceEyeIndex(int a_index);
    int GetFaceEyeCount() const;
    void SetFaceEyePositionX(float a_x);
    float GetFaceEyePositionX() const;
    void SetFaceEyePositionY(float a_y);
    float GetFaceEyePositionY() const;
    void SetFaceMouthIndex(int a_index);
    int GetFaceMouthIndex() const;
    int GetFaceMouthCount() const;
    KVO_Chara_PositionSlider* FaceEyeSlider() const;
    /// Null before the first frame, and for a character without an emotion icon.
    LQM_FeelEffect* Feel() const;

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void UpdateWalk();
    void SteerToTarget();
    float WalkAnimationSpeed() const;
    void ApplyRootMotion();

    std::vector<AnimationOverride> m_animationOverrideArray;
    Ref<engine::Animator> m_animator;
    Ref<Material> m_renderer;
    Vec3 m_defaultAnimatorLocalPosition{0};
    Vec3 m_lastAnimatorLocalPosition{0};
    Ref<KVO_Chara_ToggleObjects> m_faceMayuge;
    Ref<KVO_Chara_ToggleObjects> m_faceMatsugeRight;
    Ref<KVO_Chara_ToggleObjects> m_faceMabutaRight;
    Ref<KVO_Chara_ToggleObjects> m_faceMatsugeLeft;
    Ref<KVO_Chara_ToggleObjects> m_faceMabutaLeft;
    Ref<KVO_Chara_ToggleObjects> m_faceMouth;
    Ref<KVO_Chara_PositionSlider> m_faceEyeSlider;
    Template m_feelEffectPrefab;
    Ref<LQM_FeelEffect> m_feel;
    bool m_isMove = false;
    Vec3 m_moveTargetPoint{0};
    float m_moveSpeed = 0;
    Vec3 m_moveSpeedRate{1};
    float m_animatorMoveSpeed = 0;
    Vec3 m_lastPosition{0};
    bool m_isBeginMove = false;
    bool m_isEnableMoveInterruption = false;
    float m_walkingTime = 0;
};

}  // namespace LQM::Object
