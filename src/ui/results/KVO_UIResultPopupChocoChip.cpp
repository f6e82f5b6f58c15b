/*
 * Carries one chip from its mark to the header's money display and adds its points to the saved
 * money there. In and Out each start a task that moves the node frame by frame, and the state
 * tells the owner when it is done: In turns to Stay on arrival, Out to Stop after payment. The
 * mark must be set before Ready, and the points before Out.
 */
#include "ui/results/KVO_UIResultPopupChocoChip.h"

#include "engine/core/Core.h"
#include "engine/graphics/ParticleEmitter.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "framework/util/KVO_Interp.h"
#include "framework/util/KVO_TransformExtensions.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"

using namespace engine;

namespace {

constexpr float kFlightsPerSecond = 1.33f;
constexpr int kLastWaveThatFliesIn = 4;
// At 60 frames a second one step is 1.33 * 100 / 60, about 2.2, so the flight is over in a single
// step. CoIn also compares with this value to skip the entry from the side.
constexpr float kInstantSpeed = 100;
constexpr float kEntryX = 356;
/// From the middle of the money display towards its icon, in reference pixels.
constexpr Vec3 kTargetOffset{-32, 0, 0};
constexpr float kMostSpin = 720;
constexpr float kMostGrowth = 1.5f;

/// The curve turns back beyond 1, where a fast chip's last step lands.
Vec3 Along(Vec3 a_from, Vec3 a_to, float a_rate) {
    return Lerp(a_from, a_to, KVO_Interp::EaseInOut(Clamp01(a_rate)));
}

KVO_UIObject& MoneyDisplay() {
    return *KVO_System::UICommon()->Header()->UICredit();
}

}  // namespace

void KVO_UIResultPopupChocoChip::Describe(Fields<KVO_UIResultPopupChocoChip>& a_fields) {
    a_fields.Add("m_ps", &KVO_UIResultPopupChocoChip::m_ps).Required();
    a_fields.Add("m_animatedAlpha", &KVO_UIResultPopupChocoChip::m_animatedAlpha).Required();
}

void KVO_UIResultPopupChocoChip::Ready() {
    m_state = State::Ready;
    // The owner arranges its grids between this call and In, so the mark has its place before the
    // flight reads it.
    m_targetLocator->SetActive(true);
}

void KVO_UIResultPopupChocoChip::In(int a_count) {
    GetNode()->SetActive(true);
    GetNode()->SetLocalScale(Vec3(1));
    m_state = State::In;
    const auto wave = static_cast<float>(a_count);
    // Waves count from 0: wave 0 flies in at speed 1, wave 4 at 2.6, and from wave 5 on the chips
    // appear on their marks.
    m_speed = a_count > kLastWaveThatFliesIn ? kInstantSpeed : std::min(wave * 0.4f + 1, 3.5f);
    // Wave 5 leaves at speed 2; from wave 8 on the limit of 2.5 holds.
    m_outSpeed = std::min(wave * 0.2f + 1, 2.5f);
    StartTask(CoIn());
}

void KVO_UIResultPopupChocoChip::Out() {
    m_state = State::Out;
    StartTask(CoOut());
}

void KVO_UIResultPopupChocoChip::Stop() {
    m_state = State::Stop;
    m_animatedAlpha->SetAlpha(0);
    m_ps->Stop();
}

Task KVO_UIResultPopupChocoChip::CoIn() {
    Node* node = GetNode();
    m_animatedAlpha->SetAlpha(1);
    m_ps->Play();
    node->SetWorldPosition(m_targetLocator->WorldPosition());
    // Only the local x is replaced, so the chip comes in sideways to its mark.
    if (m_speed < kInstantSpeed) KVO_TransformExtensions::SetLocalPositionX(node, kEntryX);
    node->SetLocalAngles(Vec3(0));
    const Vec3 start = node->WorldPosition();
    for (float rate = 0; rate < 1;) {
        rate += Clock::Delta() * kFlightsPerSecond * m_speed;
        // The mark's position is read again for each step, so the chip still meets a mark that
        // moves.
        node->SetWorldPosition(Along(start, m_targetLocator->WorldPosition(), rate));
        co_await NextFrame();
    }
    m_state = State::Stay;
}

Task KVO_UIResultPopupChocoChip::CoOut() {
    Node* node = GetNode();
    const Vec3 start = node->WorldPosition();
    const Vec3 target = MoneyDisplay().GetNode()->WorldPosition() + kTargetOffset;
    const float spin = Random::Range(-kMostSpin, kMostSpin);
    // The random factor spreads the landings of chips that leave with the same wave.
    const float speed = Random::Range(0.8f, 1.2f) * m_outSpeed;
    for (float rate = 0; rate < 1;) {
        rate += Clock::Delta() * kFlightsPerSecond * speed;
        node->SetWorldPosition(Along(start, target, rate));
        // Half a sine wave: the scale is 1 at the start, 2.5 halfway and 1 again on landing.
        node->SetLocalScale(Vec3(std::sin(Clamp01(rate) * kPi) * kMostGrowth + 1));
        KVO_TransformExtensions::AddLocalEulerAnglesZ(node, Clock::Delta() * spin);
        co_await NextFrame();
    }
    // The money counts only on landing. Stop comes last, so IsOut stays true until the points are
    // paid.
    KVO_System::UserData()->AddGameMoney(m_point);
    MoneyDisplay().PlayOpenAnim();
    KVO_System::Sound()->PlaySE("SE_ENTER", 1);
    Stop();
}
