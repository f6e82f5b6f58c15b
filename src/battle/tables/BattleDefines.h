/*
 * Gives names to the numbers that the battle's tables and code share. Values count up from 0 in
 * the order written, except where a number is given, so a name inserted in the middle would shift
 * all those after it. Some lists begin at -1, which keeps 0 for their first ordinary entry.
 */
#pragma once

/// The enumerations whose values the battle's tables use.

enum class LMQ_List_GameModeDefine { Story, Free, Arcade };
enum class LMQ_List_WeatherDefine { Sunny, Fine, Cloud, Dark, Rain };
enum class LMQ_List_SerifTimingDefine {
    ReturnBall,
    BallTop,
    EnableSpecial,
    UseSpecial,
    UseSpecial2,
    FreeMode,
    AnyoneReturnBall,
    UpdateDefaultFacial
};

enum class LMQ_List_BattleEventTriggerTypeDefine { PlayerRecieve, EnemyRecieve, BallTop, StartGame, EndScenario };
enum class LMQ_List_BattleEventConditionTypeDefine { None, Turn, Stamina };
enum class LMQ_List_BattleEventEventTypeDefine {
    None,
    SpeedChange,
    AnnoyingBalls,
    PitchingTypeChange,
    SetScenarioId,
    AttachEffectAll,
    DetachEffectAll,
    Jammer,
    Weapon,
    ThunderRandom,
    StopThunder
};

// GetSkillList keeps at most one skill of each type, the one with the highest value. FirstWeapon
// among a character's own skills also selects the weapon arts set.
enum class LMQ_List_SkillTypeDefine {
    PowerCharge,
    SuccessRecieve,
    FirstWeapon,
    CheerTogether,
    JustAttack,
    JustRecieveToss,
    Zone,
    DoubleTapJammer,
    YourTurnJumpSeal,
    StartingTension,
    NoChargeSpike
};
enum class LMQ_List_EquipTypeDefine { AerialUp, AerialDown, GroundUp, GroundMiddle, GroundDown, Special };
enum class LMQ_List_StrengthTypeDefine { AirArts, GroundArts, LegArts, CheerArts, OtherArts };
enum class LMQ_List_TargetTypeDefine { TargetArea, TargetPosition, Center };
enum class LMQ_List_PositionTypeDefine { BallXZ, SelfAreaCenter, SelfAreaBack };
enum class LMQ_List_DirectTypeDefine {
    ToNPC,
    ToNPCReverse,
    ToBall,
    ToBallReverse,
    ToBallRotation,
    ToBallRotationReverse
};

// With None at -1, Normal is 0 and Surprize 4.
enum class LMQ_List_FacialMayuDefine { None = -1, Normal, Anger, Sad, Heikou, Surprize };
enum class LMQ_List_FacialEyeDefine { None = -1, Normal, Half, Close, Niko, Maru, Batsu };
enum class LMQ_List_FacialMouthDefine { None = -1, Normal, Henoji, OnojiS, OnojiL, Awawa, WaraiS, WaraiL };
// Here Stop takes the place of -1, and the feelings run from Happen at 0 to Heart at 9.
enum class LMQ_List_FeelDefine {
    Stop = -1,
    Happen,
    Surprize,
    SweatS,
    SweatL,
    Shock,
    Anger,
    Grass,
    Question,
    Star,
    Heart
};

// The first eight run in two groups of the same order, so ActionDesperate is 2 and
// ReactionDesperate 6, four higher.
enum class LMQ_List_ActionTypeDefine {
    None = -1,
    ActionSuccess,
    ActionFailure,
    ActionDesperate,
    ActionPause,
    ReactionSuccess,
    ReactionFailure,
    ReactionDesperate,
    ReactionPause,
    ActionStopScenario,
    ReactionStopScenario,
    ReactionKO,
    BeginZone
};
// Four groups of four, each in the order calm, subtle, desperate, pause. DesperateResponse, third
// in the third group, is 2 * 4 + 2 = 10.
enum class LMQ_List_ReactionTypeDefine {
    CalmAction,
    SubtleAction,
    DesperateAction,
    PauseAction,
    CalmReaction,
    SubtleReaction,
    DesperateReaction,
    PauseReaction,
    CalmResponse,
    SubtleResponse,
    DesperateResponse,
    PauseResponse,
    CalmIdle,
    SubtleIdle,
    DesperateIdle,
    PauseIdle
};

/// Added to a character's `reactionSerifOffset`, it gives the scenario id of that character's lines.
/// Data writes `None` as its number.
enum class LMQ_List_ReactionSerifTypeDefine {
    // The count starts at 0 here, so with an offset of 1000 Win, which is 3, leads to scenario
    // 1003.
    StartZone,
    StartSpecial,
    ActionSpecial,
    Win,
    Lose,
    Perdon,
    Attack,
    FlyingRecieve,
    RecieveFailure,
    DamageSmall,
    JustAction,
    DamageLerge,
    DamageMiddle,
    ReturnJustAction,
    ReturnFlyingRecieve,
    ReturnRecieveFailure,
    ReturnStrengthLerge,
    ReturnNormal,
    ReturningJustAction,
    ReturningFlyingRecieve,
    ReturningRecieveFailure,
    ReturningStrengthLerge,
    ReturningOutOfStamina,
    ReturningStrengthMiddle,
    ReturningStrengthSmall,
    FacialDamage,
    FacialDefault,
    FacialBattle,
    FacialMiss,
    NextLevel,
    ItemGetSportsDrink,
    ItemGetYakitori,
    ItemGetCake,
    Attack01,
    BeginLose,
    Default,
    OpeningSpeech,
    CriticalMoment,
    End1,
    End2,
    End3,
    End4,
    ItemGetSportsDrinkS,
    CriticalMoment2,
    CriticalMoment3,
    CriticalMomentClear,
    RainyAgain,
    // Set far beyond the counted values, which end at 46, so new lines can be added before it
    // without meeting it.
    None = 9999
};
