#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/tables/BattleDefines.h"
#include "framework/Prelude.h"

// The rows of the tables that serve the ball game.

/// One way of playing the ball.
struct LMQ_List_ArtsParam {
    static void Describe(Fields<LMQ_List_ArtsParam>& a_fields);

    int id = 0;
    int enableUI = 0;
    int rare = 0;
    int equipType = 0;
    std::string resourceName;             ///< Its animation clip.
    std::array<float, 3> scale{1, 1, 1};  ///< Of its collider.
    float runoutWidthX = 0;
    float runoutWidthZ = 0;
    float shotTime = 0;
    float shotTimeBase = 0;
    float gravity = 0;
    float gravityBase = 0;
    float rotateVelocityBase = 0;
    float rotateVelocityAdd = 0;
    float lerpSpeed = 0;
    int failureId = 0;
    int isFailureMove = 0;
    int isFailureReverse = 0;
    float shakeForce = 0;
    float shakeTime = 0;
    int target = 0;
    int progressScenario = 0;
    int pitchingType = 0;
    int overrideReactoin = 0;
    int reactionSerifType = 0;
    float strength = 0;
    float damageRateMin = 0;
    int strengthType = 0;
    float damagedRate = 0;
    int addTension = 0;
    float selfDamage = 0;
    int disableKnockBack = 0;
    float dontMoveTime = 0;
    float knockBackForce = 0;
    float knockBackFriction = 0;
    float dontMoveTimeRate = 0;
    float powerChargeForceRate = 0;
    int strongAttack = 0;
    std::vector<std::string> skill;
    std::string effectName;  ///< The ball's trail.
    std::string attackEffect;
    std::string attackSE;
    int attackEffectStrength = 0;
    int synchro = 0;
    std::string loopSE;
};
using LMQ_List_ArtsParamData = Table<LMQ_List_ArtsParam>;

/// One special technique.
struct LMQ_List_SpecialParam {
    static void Describe(Fields<LMQ_List_SpecialParam>& a_fields);

    int id = 0;
    float enableUseHeightMin = 0;
    float enableUseHeightMax = 0;
    float AIUseTime = 0;
    int DirectType = 0;
    float jumpTime = 0;
    float jumpHeight = 0;
    int jumpTarget = 0;
    float loopTime = 0;
    std::vector<float> targetPosition;
    float ImpactTime = 0;
    std::vector<std::string> resourceName;
    int artsId = 0;
};
using LMQ_List_SpecialParamData = Table<LMQ_List_SpecialParam>;

/// How the ball spins, swerves and looks in flight. Id 0 is the plain flight.
struct LMQ_List_PitchingParam {
    static void Describe(Fields<LMQ_List_PitchingParam>& a_fields);

    int id = 0;
    int animation = 0;
    int isInitRotateRoot = 0;
    int InitRotateRootValue = 0;
    int isOverrideRotateRoot = 0;
    float rotateRootBase = 0;
    float rotateRootAdd = 0;
    int isRotatePartsLocal = 0;
    float rotatePartsLocalBase = 0;
    float rotatePartsLocalAdd = 0;
    std::string environmentEffectName;
    float environmentEffectTiming = 0;
    float hookRate = 1;
};
using LMQ_List_PitchingParamData = Table<LMQ_List_PitchingParam>;

/// One phase of one level of the power charge.
struct LMQ_List_PowerChargeParam {
    static void Describe(Fields<LMQ_List_PowerChargeParam>& a_fields);

    int level = 0;
    int phase = 0;
    float time = 0;  ///< Seconds of charging to leave the phase.
    std::string chargeEffect;
    std::string ballEffect;
    std::string se;
    float sePitch = 1;
    float seCycle = 0;
    float attackSEPitch = 0;
    float damageRate = 0;
    float gravityRate = 0;
    float ballTimeRate = 0;
    float addBallRotate = 0;
    float addKnockBackForce = 0;
    float knockBackFriction = 0;
    float addDontMoveTime = 0;
    float addShakeForce = 0;
    float shakeTime = 0;
    int overrideReactoin = 0;
};
using LMQ_List_PowerChargeParamData = Table<LMQ_List_PowerChargeParam>;

/// A named skill at one level.
struct LMQ_List_SkillParam {
    static void Describe(Fields<LMQ_List_SkillParam>& a_fields);

    std::string name;
    LMQ_List_SkillTypeDefine type{};
    int value = 0;  ///< The level.
    int visibleUI = 0;
};
using LMQ_List_SkillParamData = Table<LMQ_List_SkillParam>;

/// How a computer player moves while it charges.
struct LMQ_List_AIChargeMovingParam {
    static void Describe(Fields<LMQ_List_AIChargeMovingParam>& a_fields);

    std::string name;
    float time = 0;
    float timeLimit = 0;
    float moveSpeed = 0;
    float cycleRateW = 0;
    float cycleRateH = 0;
    float pointOffsetX = 0;
    float pointOffsetY = 0;
    float amplitudeW = 0;
    float amplitudeH = 0;
    int jammerIndex = 0;
    std::vector<float> jammerActiveTimer;
    float jammerCoolTime = 0;
};
using LMQ_List_AIChargeMovingParamData = Table<LMQ_List_AIChargeMovingParam>;

/// The window of a just-timed action.
struct LMQ_List_JustActionParam {
    static void Describe(Fields<LMQ_List_JustActionParam>& a_fields);

    int index = 0;
    float validTime = 0;
};
using LMQ_List_JustActionParamData = Table<LMQ_List_JustActionParam>;

/// What the zone costs, in shares of the full life: once on entry, then at intervals.
struct LMQ_List_ZoneParam {
    static void Describe(Fields<LMQ_List_ZoneParam>& a_fields);

    int level = 0;
    float beginDamageRate = 0;
    float damageTimeFirst = 0;
    float damageTimeSecond = 0;
    float timeDamageRate = 0;
};
using LMQ_List_ZoneParamData = Table<LMQ_List_ZoneParam>;
