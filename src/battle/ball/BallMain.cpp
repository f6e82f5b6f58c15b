/*
 * Drives the ball's blink animation from the character manager's special check on every update,
 * and turns a judged landing into the outcome of the current game mode.
 */
#include "battle/ball/BallMain.h"

#include "battle/character/Chara.h"
#include "battle/character/CharaManager.h"
#include "battle/effects/LQM_MaskColorHandler.h"
#include "battle/system/OmbristSystem.h"
#include "engine/animation/Animator.h"

namespace LQM::Object {
namespace {

constexpr int kKnockOutDamage = 100000;

}  // namespace

void BallMain::Describe(Fields<BallMain>& a_fields) {
    a_fields.Inherit<BallBase>();
    a_fields.Add("m_maskColorHandler", &BallMain::m_maskColorHandler).Required();
}

void BallMain::InitBlink() {
    m_maskColorHandler->Init();
}

void BallMain::SetBlink(BlinkType a_type) {
    Animator()->SetInt("Blink", static_cast<int>(a_type));
}

void BallMain::OnUpdate() {
    BallBase::OnUpdate();
    // A negative index means the layer has not been found yet, so the lookup stops once it
    // succeeds.
    if (m_blinkLayerIndex < 0) m_blinkLayerIndex = Animator()->FindLayer("Blink");
    Animator()->SetLayerWeight(m_blinkLayerIndex, 1);
    // This overwrites the blink on every update, so a type set elsewhere lasts until the next one.
    SetBlink(OmbristSystem::CharaManager()->IsUseEnableSpecialSomeOne() ? BlinkType::EnableSpecial : BlinkType::None);
}

void BallMain::JudgeGround() {
    if (!IsGameRunning()) return;
    switch (OmbristSystem::GameMode()) {
        case LMQ_List_GameModeDefine::Free: return OmbristSystem::GameSet();
        case LMQ_List_GameModeDefine::Story: return OmbristSystem::Retry();
        case LMQ_List_GameModeDefine::Arcade:
            // Guts are off, so the hit may take the last point of life.
            if (Chara* loser = Receiver()) loser->Damage(kKnockOutDamage, false);
    }
}

}  // namespace LQM::Object
