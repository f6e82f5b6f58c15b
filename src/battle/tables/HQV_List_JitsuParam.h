#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/tables/BattleDefines.h"
#include "framework/Prelude.h"

/// One attack technique. The `impair` values are what it does to its victim.
struct HQV_List_JitsuParam {
    static void Describe(Fields<HQV_List_JitsuParam>& a_fields);

    int id = 0;
    std::string animTrigger;
    int isEnableGround = 0;
    int isEnableAerial = 0;
    int strength = 0;
    float attackHitTime = 0;
    float enableCancelTime = 0;  ///< From then on a move cancels the attack.
    int onButtonTransition = 0;
    float impairDontMoveTime = 0;
    std::array<float, 3> impairForce{};
    float impairFriction = 1;
    float impairNoDamage = 0;  ///< Spaces the hits: at 0 one lands in every physics step.
    LMQ_List_ReactionSerifTypeDefine reactionSerif = LMQ_List_ReactionSerifTypeDefine::None;
};
using HQV_List_JitsuParamData = Table<HQV_List_JitsuParam>;
