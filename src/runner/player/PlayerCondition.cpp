// RZT_PlayerChara: life and tiredness, and the face and the blinking that show how it is doing.
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "meta/heroine/KVO_Chara.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"
#include "runner/player/RZT_PlayerCharaState.h"
#include "ui/Shortcuts.h"

namespace {

constexpr int kMostLife = 5;
constexpr int kRestedLife = 3;
constexpr float kTiringSeconds = 30;
constexpr float kExhaustingSeconds = 10;

// None in a row leaves that part of the model's face as it is.
void ShowFace(KVO_Chara& a_model, const RZT_List_FacialParam& a_face) {
    using Face = RZT_List_FacialParam;
    if (a_face.m_mouth != Face::Mouth::None) a_model.SetFaceMouth(static_cast<int>(a_face.m_mouth));
    if (a_face.m_mayuge != Face::Mayuge::None) a_model.SetFaceMayuge(static_cast<int>(a_face.m_mayuge));
    if (a_face.m_eye != Face::Eye::None) a_model.SetFaceMatsuge(static_cast<int>(a_face.m_eye));
}

void Blink(KVO_Chara& a_model, Color a_color, float a_maskOn, float a_blinkSpeed) {
    a_model.SetMaskColor(a_color, Lerp(0.0f, a_maskOn, (std::sin(Clock::SceneTime() * a_blinkSpeed) + 1) / 2));
}

}  // namespace

bool RZT_PlayerChara::IsDead() const {
    const KVO_List_StageParam* stage = RZT_VelkorSystem::CurrentStage();
    // Without a stage, or in a tutorial, even kill damage doesn't count as death. An ending stage
    // ignores lost life but not kill damage.
    if (!stage || stage->m_isTutorial == 1) return false;
    return m_isKillDamage || (stage->m_isEnding != 1 && m_life <= 0);
}

// At full life the maximum grows too: 3 of 3 becomes 4 of 4, while 2 of 3 becomes 3 of 3. At 5 of
// 5 nothing changes and no sound plays.
void RZT_PlayerChara::CureLife() {
    if (m_life == m_lifeMax) {
        if (m_lifeMax >= kMostLife) return;
        ++m_lifeMax;
    }
    ++m_life;
    ui::PlayCue("SE_CURE_LIFE");
}

int RZT_PlayerChara::Tired() const {
    int tired = m_param->tiredOffset + m_tiredAdditive;
    const KVO_List_StageParam* stage = RZT_VelkorSystem::CurrentStage();
    if (!stage) return tired;
    tired += stage->m_tiredOffset;
    if (stage->m_enableTiredTime > 0) {
        // The two limits add up: with a weight of 1, 20 seconds left add 1 and 8 seconds left add
        // 2.
        if (RZT_VelkorSystem::RestTime() < kTiringSeconds) tired += stage->m_enableTiredTime;
        if (RZT_VelkorSystem::RestTime() < kExhaustingSeconds) tired += stage->m_enableTiredTime;
    }
    // With a weight of 2, life 1 adds 2 * (3 - 1) = 4, and life 5 takes 4 away, so life above 3
    // makes the runner less tired.
    if (stage->m_enableTiredDamage > 0) tired += stage->m_enableTiredDamage * (kRestedLife - m_life);
    return tired;
}

void RZT_PlayerChara::AddTired(int a_add) {
    m_tiredAdditive += a_add;
    // Looks the face up again for the new level. If a face is being held, this does nothing, and
    // RunDownFixedFace does the lookup when the hold ends.
    ChangeFacial(m_currentFacial, 0);
}

void RZT_PlayerChara::ChangeFacial(Facial a_type, float a_fixedFacialTime) {
    // A running hold beats new requests, whatever face they ask for.
    if (!m_stateParam || a_type == Facial::None || m_fixedFacialTime > 0) return;
    const RZT_List_FacialParam* face = KVO_System::Parameter()->Facial().GetParam(a_type, Tired());
    if (face && !m_stateParam->m_isFixedFacial) ShowFace(*m_kvoChara, *face);
    m_fixedFacialTime = a_fixedFacialTime;
    m_currentFacial = m_stateParam->m_facial;
}

// Unlike ChangeFacial, this replaces a face that is still held. Facial::None makes a later
// AddTired leave the pose alone.
void RZT_PlayerChara::ChangeFacialPose(int a_index, float a_fixedFacialTime) {
    if (!m_stateParam->m_isFixedFacial) m_kvoChara->PlayFace(a_index);
    m_currentFacial = Facial::None;
    m_fixedFacialTime = a_fixedFacialTime;
}

void RZT_PlayerChara::RunDownFixedFace() {
    if (m_fixedFacialTime <= 0) return;
    m_fixedFacialTime -= Clock::Delta();
    // The hold has run out by now, so ChangeFacial lets this through, and the 0 starts no new
    // hold.
    if (m_fixedFacialTime <= 0) ChangeFacial(m_stateParam->m_facial, 0);
}

// The first matching condition wins: damage, then avoiding, then its cooldown, then a fall with no
// air jump left. That last one is skipped in states that refill the jump count.
void RZT_PlayerChara::UpdateMask() {
    const bool isRefilled = m_stateParam->m_jumpCountBehaviour == Row::JumpCountBehaviour::Init;
    if (m_noDamageTime > 0) {
        Blink(*m_kvoChara, m_damageColor, m_damageMaskOn, m_damageBlinkSpeed);
    } else if (m_stateParam->m_isAvoid) {
        Blink(*m_kvoChara, m_avoidColor, m_avoidMaskOn, m_avoidBlinkSpeed);
    } else if (m_avoidCoolTime > 0) {
        Blink(*m_kvoChara, m_avoidCoolColor, m_avoidCoolMaskOn, m_avoidCoolBlinkSpeed);
    } else if (!HasAirJump() && m_velocity.y < 0 && !isRefilled) {
        Blink(*m_kvoChara, m_jumpLimitColor, m_jumpLimitMaskOn, m_jumpLimitBlinkSpeed);
    } else {
        // Strength 0 clears what an earlier blink left on the model.
        m_kvoChara->SetMaskColor(Color::White(), 0);
    }
}
