/*
 * Plays rain particles and a rain sound, with flashes and thunder at random intervals. Thunder
 * starts the emitter and the CoMain loop, which goes on until End stops both. OnStart either
 * begins at once or empties the emitter, so that the rain waits for a call.
 */
#include "runner/weather/RZT_Rain.h"

#include "engine/graphics/ParticleEmitter.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/sound/KVO_SoundNode.h"
#include "runner/hub/RZT_VelkorSystem.h"

namespace {

// The least and the most of each random value.
constexpr Vec2 kQuietSeconds{3, 5.5f};
constexpr Vec2 kFlashForce{0.3f, 0.35f};
constexpr Vec2 kFlashSeconds{0.2f, 0.5f};
constexpr Vec2 kSoundDelay{0.2f, 1};
constexpr Vec2 kRumblePitch{0.8f, 1.2f};

float Pick(Vec2 a_range) {
    return Random::Range(a_range.x, a_range.y);
}

}  // namespace

void RZT_Rain::Describe(Fields<RZT_Rain>& a_fields) {
    a_fields.Add("m_ps", &RZT_Rain::m_ps).Required();
    a_fields.Add("m_awakeThunder", &RZT_Rain::m_awakeThunder);
    a_fields.Method("Thunder", &RZT_Rain::Thunder);
    a_fields.Method("End", &RZT_Rain::End);
}

void RZT_Rain::OnStart() {
    if (m_awakeThunder) {
        Thunder();
    } else {
        m_ps->Stop();
        m_ps->Clear();
    }
}

void RZT_Rain::Thunder() {
    // A second loop of the sound could never be stopped.
    End();
    m_ps->Play();
    m_coMain = StartTask(CoMain());
}

void RZT_Rain::End() {
    // Thunder calls this before any rain has begun, so the task and m_se may still be empty here.
    m_coMain.Stop();
    KVO_System::Sound()->StopSE(m_se);
    m_se = nullptr;
    m_ps->Stop();
}

Task RZT_Rain::CoMain() {
    m_se = KVO_System::Sound()->PlaySE("SE_RAIN");
    for (;;) {
        co_await Seconds(Pick(kQuietSeconds));
        const float force = Pick(kFlashForce);
        RZT_VelkorSystem::Flash(force, Pick(kFlashSeconds));
        // The thunder follows its flash by 0.2 to 1 second, so one round takes about 3.2 to 6.5
        // seconds.
        co_await Seconds(Pick(kSoundDelay));
        KVO_System::Sound()->PlaySE("SE_THUNDER_2", Pick(kRumblePitch));
        co_await NextFrame();
    }
}

void RZT_Rain::OnDestroy() {
    // KVO_System may already be gone when this node is destroyed, and the sound manager is reached
    // through it.
    if (KVO_System::Exists()) KVO_System::Sound()->StopSE(m_se);
}
