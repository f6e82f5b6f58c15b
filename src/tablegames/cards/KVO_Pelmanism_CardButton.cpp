/*
 * Runs one card of a table game: it flips, swaps places with another card or flies to a target
 * node. CoOpen, CoClose and CoExchange return tasks that play the whole movement. Move only
 * records a flight; OnUpdate carries it out frame by frame and clears m_targetMove on arrival,
 * which is what CoWaitMove waits for. A moving card is drawn at m_actionDepth.
 */
#include "tablegames/cards/KVO_Pelmanism_CardButton.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/Sprite.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/util/KVO_Interp.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"

namespace {

constexpr float kExchangeRate = 2;
constexpr float kFlightSecondsPerUnit = 0.001f;

}  // namespace

void KVO_Pelmanism_CardButton::Describe(Fields<KVO_Pelmanism_CardButton>& a_fields) {
    using Self = KVO_Pelmanism_CardButton;
    a_fields.Add("m_uiSprite", &Self::m_uiSprite).Required();
    a_fields.Add("m_uiButton", &Self::m_uiButton).Required();
    a_fields.Add("m_animator", &Self::m_animator).Required();
    a_fields.Add("m_flashTweener", &Self::m_flashTweener).Required();
    a_fields.Add("m_normalDepth", &Self::m_normalDepth);
    a_fields.Add("m_actionDepth", &Self::m_actionDepth);
    a_fields.Method("OpenCardSprite", &Self::OpenCardSprite);
    a_fields.Method("CloseCardSprite", &Self::CloseCardSprite);
}

void KVO_Pelmanism_CardButton::OnStart() {
    m_flashTweener->GetNode()->SetActive(false);
}

KVO_UIButton* KVO_Pelmanism_CardButton::UIButton() const {
    return m_uiButton;
}

void KVO_Pelmanism_CardButton::SetEnable(bool a_enabled) {
    m_uiButton->SetButtonEnabled(a_enabled);
    m_flashTweener->GetNode()->SetActive(a_enabled);
    m_flashTweener->SetFactor(0);
}

Task KVO_Pelmanism_CardButton::CoOpen() {
    Log::Info("Open Card : {}", GetNumber());
    // CoOpen is not a coroutine itself, so the back is shown at the call and not when the returned
    // task first runs.
    CloseCardSprite();
    return CoFlip(true);
}

Task KVO_Pelmanism_CardButton::CoClose() {
    OpenCardSprite();
    return CoFlip(false);
}

// Changes no art itself. The two sprite methods are registered by name in Describe and can be
// called while the animation plays.
Task KVO_Pelmanism_CardButton::CoFlip(bool a_isOpen) {
    m_uiSprite->SetOrder(m_actionDepth);
    ui::PlayCue("SE_CARD_MEKURU");
    co_await ui::CoAnimate(m_animator, a_isOpen);
    m_uiSprite->SetOrder(m_normalDepth);
}

void KVO_Pelmanism_CardButton::OpenCardSprite() {
    m_uiSprite->SetArt(KVO_TrumpDeck::GetCardSpriteName(m_id));
}

void KVO_Pelmanism_CardButton::CloseCardSprite() {
    m_uiSprite->SetArt(KVO_TrumpDeck::GetCardBackSpriteName(KVO_TrumpDeck::BackType::Black));
}

Task KVO_Pelmanism_CardButton::CoExchange(Ref<KVO_Pelmanism_CardButton> a_targetCard) {
    // Both places are read before the loop, since the loop moves both cards.
    const Vec3 here = GetNode()->WorldPosition();
    const Vec3 there = a_targetCard->GetNode()->WorldPosition();
    m_uiSprite->SetOrder(m_actionDepth);
    a_targetCard->m_uiSprite->SetOrder(m_actionDepth);
    ui::PlayCue("SE_CARD_MEKURU");
    for (float rate = 0; rate < 1;) {
        // At 2 a second the swap takes half a second. The cap makes the last pass run at exactly
        // 1, so that the rate does not overshoot.
        rate = std::min(rate + kExchangeRate * Clock::Delta(), 1.0f);
        const float progress = KVO_Interp::EaseInOut(rate);
        GetNode()->SetWorldPosition(glm::mix(here, there, progress));
        a_targetCard->GetNode()->SetWorldPosition(glm::mix(there, here, progress));
        co_await NextFrame();
    }
    m_uiSprite->SetOrder(m_normalDepth);
    a_targetCard->m_uiSprite->SetOrder(m_normalDepth);
}

void KVO_Pelmanism_CardButton::Move(Node* a_targetMove, const std::string& a_effectName,
                                    FinishMoveDelegate a_finishMoveDelegate) {
    // Comes before the start position is read: both local positions must belong to the same parent
    // to be compared.
    GetNode()->SetParent(a_targetMove->Parent());
    m_targetMove = a_targetMove;
    m_targetMoveStartPosition = GetNode()->LocalPosition();
    m_targetMoveCurrentTime = 0;
    // A distance of 500 units gives a flight of half a second.
    m_targetMoveMaxTime =
        glm::distance(m_targetMoveStartPosition, a_targetMove->LocalPosition()) * kFlightSecondsPerUnit;
    m_finishMoveDelegate = std::move(a_finishMoveDelegate);
    m_uiSprite->SetOrder(m_actionDepth);
    if (!a_effectName.empty()) m_particle = KVO_System::Particle()->PlayAttachNode(a_effectName, GetNode());
}

void KVO_Pelmanism_CardButton::OnUpdate() {
    if (!m_targetMove) return;
    m_targetMoveCurrentTime += Clock::Delta();
    // Tested before the division, so that a flight of no distance, whose time is 0, arrives at
    // once.
    const bool hasArrived = m_targetMoveCurrentTime >= m_targetMoveMaxTime;
    const float progress = hasArrived ? 1 : KVO_Interp::EaseInOut(m_targetMoveCurrentTime / m_targetMoveMaxTime);
    // The target's position is read each frame, so a target that moves is still met.
    GetNode()->SetLocalPosition(Lerp(m_targetMoveStartPosition, m_targetMove->LocalPosition(), progress));
    if (hasArrived) m_targetMove = nullptr;
}

Task KVO_Pelmanism_CardButton::CoWaitMove() {
    co_await WaitUntil([&] { return !m_targetMove; });
    // Runs only for a caller that waits, and again for each wait until Move replaces it.
    if (m_finishMoveDelegate) co_await m_finishMoveDelegate();
}

void KVO_Pelmanism_CardButton::Got() {
    m_isGet = true;
    StopParticle();
    m_uiSprite->GetNode()->SetActive(false);
}

// The trail only follows the card. It stays in its pool under the root, and so can fade out after the card has gone.
void KVO_Pelmanism_CardButton::StopParticle() {
    if (m_particle) m_particle->Stop(false);
    m_particle = nullptr;
}
