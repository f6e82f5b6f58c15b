#pragma once

#include <array>

#include "battle/objects/ObjectBase.h"
#include "battle/tables/BattleDefines.h"
#include "engine/physics/ContactListener.h"

class KVO_SoundNode;
struct LMQ_List_ArtsParam;
struct LMQ_List_PitchingParam;

namespace engine {
class Animator;
class Sprite;
}  // namespace engine
namespace LQM {
class AttackRecieve;
}
namespace LQM::Object::Character {
class Chara;
}

namespace LQM::Object {

/// A ball that a hit sends on an arc to a point. It cues the dialogue at the top of the arc, bounces, and has each
/// landing judged.
class BallBase : public ObjectBase, public ContactListener3D, public OverlapListener3D, public OverlapStayListener3D {
public:
    using Chara = Character::Chara;

    /// What the hitting character tells the ball.
    struct AttackedContext {
        void Init() { *this = {}; }

        Ref<Chara> m_lastTouchChara;
        Ref<Chara> m_lastTouchAIChara;
        Ref<Chara> m_nextTargetChara;
        float m_gravityScale = 0;
        float m_angularVelocity = 0;
        Vec3 m_targetPosition{0};
        /// Of the flight.
        float m_time = 0;
        int m_strength = 0;
        float m_shakerForce = 0;
        float m_shakeTime = 0;
        float m_knockBackForce = 0;
        float m_knockBackFriction = 1;
        float m_dontMoveTime = 0;
        std::string m_powerChargeEffectName;
        bool m_isProgressScenario = true;
        const LMQ_List_ArtsParam* m_artsParam = nullptr;
        const LMQ_List_PitchingParam* m_pitchingParamOverride = nullptr;
        LMQ_List_ReactionSerifTypeDefine m_reactionSerif = LMQ_List_ReactionSerifTypeDefine::None;
    };

    /// Flags for who may play the ball.
    enum class EnableTarget { None = 1, Player = 2, Jammer = 4, Other = 8, Players = Player | Other };

    static constexpr float BALL_START_HEIGHT = 7.5f;

    static void Describe(Fields<BallBase>& a_fields);

    /// Resets it for a new rally.
    void Init();
    /// Resets and shows it.
    void Restart();
    /// Holds it over a character for a serve.
    void SetupStartPosition(const Chara* a_chara);
    /// Hides it over the speaker of the current line.
    void SetupRestart();
    void Attacked(const AttackedContext& a_context);
    void Bounce(float a_reflectRate);
    void StopTailEffect();
    /// Null is the plain flight.
    void PlayPitchingParam(const LMQ_List_PitchingParam* a_row);

    /// The share of its flight that is over.
    float GetNormarilzeTime() const { return m_time / m_timeMax; }
    bool IsPastHalfway() const { return GetNormarilzeTime() >= 0.5f; }
    bool IsStrongAttack() const;
    bool IsEnableRecieveTarget(const Chara* a_chara) const { return IsAmong(a_chara, GetEnableRecieveTarget()); }
    bool IsEnableFlyingRecieveTarget(const Chara* a_chara) const {
        return IsAmong(a_chara, GetEnableFlyingRecieveTarget());
    }
    bool IsEnableTossTarget(const Chara* a_chara) const { return IsAmong(a_chara, GetEnableTossTarget()); }
    bool IsEnableSpikeTarget(const Chara* a_chara) const { return IsAmong(a_chara, GetEnableSpikeTarget()); }
    bool IsEnableBlockTarget(const Chara* a_chara) const { return IsAmong(a_chara, GetEnableBlockTarget()); }
    static EnableTarget GetEnableTarget(const Chara* a_chara);

    Ref<Sprite> SpriteRenderer() const { return m_spriteRenderer; }
    Ref<engine::Animator> Animator() const { return m_animator; }
    /// The ball's hit body, which a pitching's animation may swing away from the arc.
    Node* HitTransform() const;
    Ref<Chara> LastTouchChara() const { return m_attackedContext.m_lastTouchChara; }
    Ref<Chara> LastTouchAIChara() const { return m_attackedContext.m_lastTouchAIChara; }
    Ref<Chara> NextTargetChara() const { return m_attackedContext.m_nextTargetChara; }
    const AttackedContext& Context() const { return m_attackedContext; }

    virtual float BounceForce() const { return 0.66f; }
    virtual float GetTimeMax() const { return m_attackedContext.m_time; }
    virtual float GetGravityScale() const { return m_attackedContext.m_gravityScale; }
    virtual bool IsEnableSerif() const { return true; }
    virtual EnableTarget GetEnableRecieveTarget() const { return EnableTarget::Players; }
    virtual EnableTarget GetEnableFlyingRecieveTarget() const { return EnableTarget::Players; }
    virtual EnableTarget GetEnableTossTarget() const { return EnableTarget::Players; }
    virtual EnableTarget GetEnableSpikeTarget() const { return EnableTarget::Players; }
    virtual EnableTarget GetEnableBlockTarget() const { return EnableTarget::Players; }
    virtual float GetRecieveDamageRate() const { return 1; }
    virtual bool IsEnableZone() const { return false; }

    void OnStart() override;
    void OnStep() override { ClampToGround(); }
    /// A derived ball calls this first, and then does its own work.
    void OnUpdate() override;
    void OnContactBegin(const Contact3D& a_contact) override;
    void OnOverlapBegin(Collider3D& a_other) override;
    void OnOverlapStay(Collider3D& a_other) override;

protected:
    virtual void OnInit() {}
    virtual void OnAttack(const AttackedContext& /*a_context*/) {}
    virtual void OnBounce() {}
    /// Runs once, shortly after each bounce.
    virtual void JudgeGround() {}

    static bool IsGameRunning();
    /// The stage's character on the other side from the last toucher; null without a stage.
    Chara* Receiver() const;

private:
    static bool IsAmong(const Chara* a_chara, EnableTarget a_targets);

    void StartFlightEffects();
    void SetHitHeight(float a_height);
    void ClampToGround();
    void TouchGround();
    void OfferZone();
    void PassTop();
    void PlayTopLines(int a_eventScenarioId);
    void UpdateJudgement();
    void UpdateFlightEffects();

    Ref<Sprite> m_spriteRenderer;
    Ref<engine::Animator> m_animator;
    Ref<AttackRecieve> m_attackRecieve;
    Vec3 m_lastPosition{0};
    /// Two, so that one trail can die out while the next begins.
    std::array<Ref<KVO_Particle>, 2> m_tailEffect;
    size_t m_tailEffectIndex = 0;
    Ref<KVO_Particle> m_powerChargeEffect;
    Ref<KVO_SoundNode> m_loopSE;
    const LMQ_List_PitchingParam* m_playingPitchingType = nullptr;
    bool m_isPlayEnvironmentEffect = false;
    AttackedContext m_attackedContext;
    float m_time = 0;
    float m_timeMax = 1;
    float m_judgeTime = 0;
    bool m_isTop = false;
};

}  // namespace LQM::Object
