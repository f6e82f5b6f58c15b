/*
 * Animates one card frame by frame: a flip that swaps the picture, a timed sweep to a target and a
 * ballistic fling. Each motion is a task that advances by Clock::Delta() and yields with
 * NextFrame. The flip keeps its handle so that a newer one can replace it, while the sweep reports
 * its progress through m_isMovingEnd.
 */
#include "tablegames/pokerneo/KVO_IndianPokerNeo_Card.h"

#include "engine/graphics/Sprite.h"
#include "framework/util/KVO_Interp.h"
#include "ui/Shortcuts.h"

namespace {

constexpr float kSweepSpeed = 3;
constexpr Vec3 kFlingVelocity{-1.2f, 3, 0};
// With the upward speed of 3 the fling peaks after 3 / 14, about 0.21 seconds, and then falls.
constexpr float kFlingPull = -14;
/// Each half of a flip.
constexpr float kFlipSeconds = 0.09f;

}  // namespace

void KVO_IndianPokerNeo_Card::Describe(Fields<KVO_IndianPokerNeo_Card>& a_fields) {
    a_fields.Add("m_sprite", &KVO_IndianPokerNeo_Card::m_sprite).Required();
}

engine::Sprite* KVO_IndianPokerNeo_Card::Sprite() const {
    return m_sprite.Ptr();
}

void KVO_IndianPokerNeo_Card::Flip(std::string a_spriteName) {
    // Two flips running at once would both set the face's scale and picture, so the older one is
    // stopped.
    m_flip.Stop();
    m_flip = StartTask(CoFlip(std::move(a_spriteName)));
}

Task KVO_IndianPokerNeo_Card::CoFlip(std::string a_spriteName) {
    Node* face = m_sprite->GetNode();
    const auto narrow = [face](float a_width) { face->SetLocalScale(Vec3(a_width, 1, 1)); };
    for (float t = 0; t < 1;) {
        // Clamped so that the last step lands on 1: frames of 0.06 seconds give 0.67, then 1
        // instead of 1.33.
        t = std::min(t + Clock::Delta() / kFlipSeconds, 1.0f);
        narrow(1 - KVO_Interp::EaseIn(t));
        co_await NextFrame();
    }
    m_sprite->SetArt(a_spriteName);
    for (float t = 0; t < 1;) {
        t = std::min(t + Clock::Delta() / kFlipSeconds, 1.0f);
        narrow(KVO_Interp::EaseOut(t));
        co_await NextFrame();
    }
}

void KVO_IndianPokerNeo_Card::End(Vec3 a_position) {
    m_targetPosition = a_position;
    StartTask(CoEnd());
}

Task KVO_IndianPokerNeo_Card::CoEnd() {
    m_isMovingEnd = true;
    m_sprite->SetOrder(kSweepDepth);
    ui::PlayCue("SE_CARD_MEKURU");
    const Vec3 start = GetNode()->WorldPosition();
    for (float t = 0;;) {
        // Tested before the step, so the flag drops one frame after the card has been placed at
        // its target.
        if (t >= 1) {
            m_isMovingEnd = false;
            co_return;
        }
        t = std::min(t + kSweepSpeed * Clock::Delta(), 1.0f);
        GetNode()->SetWorldPosition(start + (m_targetPosition - start) * KVO_Interp::EaseInOut(t));
        co_await NextFrame();
    }
}

Task KVO_IndianPokerNeo_Card::CoLose(float a_time) {
    m_sprite->SetOrder(kSweepDepth);
    ui::PlayCue("SE_POKER_FLING");
    Vec3 velocity = kFlingVelocity;
    for (float elapsed = 0; elapsed <= a_time;) {
        const float delta = Clock::Delta();
        GetNode()->SetWorldPosition(GetNode()->WorldPosition() + velocity * delta);
        velocity.y += kFlingPull * delta;
        elapsed += delta;
        co_await NextFrame();
    }
}
