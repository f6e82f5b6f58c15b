/*
 * Handles one card: its depth, its face, its flights and the player's input on it. A drag lifts
 * the card, overlaps keep track of the pile beneath it, and the drop goes to PutCard, which asks
 * that pile whether the card fits. An accepted card is laid on the pile; a refused one flies back
 * to the spot that Front stored. m_cancelMove holds the return flight, so that a new move can stop
 * it.
 */
#include "tablegames/speed/KVO_Speed_Card.h"

#include "engine/graphics/Sprite.h"
#include "engine/input/HitArea.h"
#include "engine/physics/Collider3D.h"
#include "engine/widgets/Draggable.h"
#include "framework/util/KVO_Interp.h"
#include "tablegames/common/TableGame.h"
#include "tablegames/speed/KVO_Speed_Lead.h"
#include "ui/Shortcuts.h"

using speed_rules::PlayerType;

void KVO_Speed_Card::Describe(Fields<KVO_Speed_Card>& a_fields) {
    a_fields.Add("m_uiSprite", &KVO_Speed_Card::m_uiSprite).Required();
    a_fields.Add("m_uiDragObject", &KVO_Speed_Card::m_uiDragObject).Required();
    a_fields.Add("m_hitArea", &KVO_Speed_Card::m_hitArea).Required();
    a_fields.Add("m_collider", &KVO_Speed_Card::m_collider).Required();
}

int KVO_Speed_Card::Depth() const {
    return m_uiSprite->Order();
}

void KVO_Speed_Card::SetDepth(int a_depth) {
    m_uiSprite->SetOrder(a_depth);
}

void KVO_Speed_Card::SetEnemyCard(bool a_isEnemyCard) {
    m_isEnemyCard = a_isEnemyCard;
    AllowDrag();
}

void KVO_Speed_Card::AllowDrag() {
    // Both flags are asked each time, so the end of a return flight cannot make a fixed card
    // draggable again.
    m_uiDragObject->SetEnabled(!m_isEnemyCard && !m_isFixedLead);
}

void KVO_Speed_Card::SetTouchable(bool a_isTouchable) {
    m_collider->SetEnabled(a_isTouchable);
    m_hitArea->SetEnabled(a_isTouchable && !m_isEnemyCard);
}

void KVO_Speed_Card::Reverse() {
    m_uiSprite->SetArt(KVO_TrumpDeck::GetCardBackSpriteName(KVO_TrumpDeck::BackType::Black));
}

void KVO_Speed_Card::Front() {
    m_basePosition = GetNode()->WorldPosition();
    m_uiSprite->SetArt(KVO_TrumpDeck::GetCardSpriteName(m_id));
}

void KVO_Speed_Card::Lift() {
    m_cancelMove.Stop();
    SetDepth(kMoveDepth);
}

Task KVO_Speed_Card::CoFlyTo(Vec3 a_worldPosition, float a_speed) {
    const Vec3 start = GetNode()->WorldPosition();
    // The rate runs from 0 to 1 whatever the distance: at 0.1 s a frame and speed 5.25 it goes
    // 0.525, then 1. The speed must be above zero, or the loop does not end.
    for (float rate = 0; rate < 1;) {
        rate = std::min(rate + Clock::Delta() * a_speed, 1.0f);
        GetNode()->SetWorldPosition(Lerp(start, a_worldPosition, KVO_Interp::EaseInOut(rate)));
        co_await NextFrame();
    }
}

void KVO_Speed_Card::PutCard(KVO_Speed_Lead* a_lead, PlayerType a_playerType, bool a_isOpen) {
    m_cancelMove.Stop();
    if (a_lead && a_lead->IsPutableCard(*this)) {
        StartTask(CoLeadMove(a_lead, a_playerType, a_isOpen));
    } else {
        m_cancelMove = StartTask(CoCancelMove());
    }
}

Task KVO_Speed_Card::CoLeadMove(Ref<KVO_Speed_Lead> a_lead, PlayerType a_playerType, bool a_isOpen) {
    // The pile gets the card before the flight, so it changes at once and not on landing.
    a_lead->SetTopCard(*this, a_playerType, a_isOpen);
    if (!m_isEnemyCard) TableGame::CountMission(KVO_Define_MissionType::Speed_PutLeadCount);
    co_await CoFlyTo(a_lead->GetNode()->WorldPosition(), kSpeed);
}

Task KVO_Speed_Card::CoCancelMove() {
    ui::PlayCue("SE_CARD_CANCEL");
    Log::Info("CoCancelMove");
    if (m_isEnemyCard) TableGame::CountMission(KVO_Define_MissionType::Speed_Enemy_MissCount);
    co_await CoReturn();
}

Task KVO_Speed_Card::CoReturn() {
    m_uiDragObject->SetEnabled(false);
    co_await CoFlyTo(m_basePosition, kSpeed);
    AllowDrag();
    SetDepth(kRestDepth);
}

void KVO_Speed_Card::Fix() {
    m_isFixedLead = true;
    AllowDrag();
    SetTouchable(false);
}

void KVO_Speed_Card::Retire() {
    // Read before Fix, which disables the drag object.
    const bool isInHand = m_uiDragObject->IsDragging();
    Fix();
    if (isInHand) m_cancelMove = StartTask(CoReturn());
}

void KVO_Speed_Card::OnClick() {
    if (!m_isFixedLead && m_onClickFunction) m_onClickFunction(*this);
}

void KVO_Speed_Card::OnDragStart() {
    if (!m_isFixedLead) Lift();
}

void KVO_Speed_Card::OnDragEnd() {
    if (!m_isFixedLead) PutCard(m_targetLead, PlayerType::Player, true);
}

void KVO_Speed_Card::OnOverlapBegin(Collider3D& a_other) {
    if (auto* lead = a_other.GetNode()->Get<KVO_Speed_Lead>()) m_targetLead = lead;
}

void KVO_Speed_Card::OnOverlapEnd(Collider3D& a_other) {
    // When the card slides from one pile onto another, the new overlap may begin before the old
    // one ends; the test keeps that newer target.
    if (a_other.GetNode()->Get<KVO_Speed_Lead>() == m_targetLead.Ptr()) m_targetLead = nullptr;
}
