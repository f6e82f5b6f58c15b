// The two pools of speech balloons, and the back log.
#include "battle/character/Chara.h"
#include "battle/system/OmbristSystem.h"
#include "battle/ui/UIBalloon.h"
#include "battle/ui/UIPausePopup.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "framework/root/KVO_System.h"
#include "ui/Shortcuts.h"

namespace LQM {

// Shows spoken lines as speech balloons and switches the back log on and off. Balloons are created
// once, inactive, into a left and a right pool, and SendBalloonText then reuses them in turn. Both
// pools feed one queue of balloons on display, in which each new line pushes the older ones up and
// the oldest is hidden when there are too many. InitBalloon empties that queue and rewinds both
// pools.
OmbristSystem::BalloonPool OmbristSystem::MakeBalloonPool(const Template& a_prefab) {
    BalloonPool pool;
    for (int i = 0; i < BalloonCount; ++i) {
        pool.emplace_back(Instantiate<UI::UIBalloon>(a_prefab, m_serifCanvasContent.Ptr()));
        pool.back()->GetNode()->SetActive(false);
    }
    return pool;
}

void OmbristSystem::SendBalloonText(Chara* a_chara, const std::string& a_text, int a_balloonType, float a_messageSpeed,
                                    UI::BalloonColorType a_colorType) {
    OmbristSystem& self = *Instance();
    const bool isLeft = a_chara->GetNode()->Layer() == Layers::Find("Player");
    const BalloonPool& pool = isLeft ? self.m_uiBalloonLeftPool : self.m_uiBalloonRightPool;
    std::size_t& index = isLeft ? self.m_currentBalloonLeftIndex : self.m_currentBalloonRightIndex;
    UI::UIBalloon* balloon = pool.at(index);
    // The index moves on before the null check, so an empty slot costs one line and the next call
    // tries the next slot. An empty pool never reaches this modulo, because at() throws first.
    index = (index + 1) % pool.size();
    if (!balloon) return;

    Node* node = balloon->GetNode();
    node->SetActive(true);
    // A reused balloon still has its old place among its siblings, so it is moved to the last
    // index.
    node->SetSiblingIndex(static_cast<int>(node->Parent()->Children().size()) - 1);
    balloon->SetText(a_chara, a_text, a_balloonType, a_messageSpeed, a_colorType);

    auto& queue = self.m_uiBalloonActiveQueue;
    // Runs before the new balloon is queued, so that it does not push itself up.
    for (UI::UIBalloon* older : queue) older->SlideUp(balloon->GetBalloonSize().y);
    queue.emplace_back(balloon);
    // Each call adds one balloon, so removing one is enough to keep the limit.
    if (queue.size() > BalloonDisplayCount) {
        queue.front()->GetNode()->SetActive(false);
        queue.pop_front();
    }
    self.m_lastSerif = a_text;
}

void OmbristSystem::InitBalloon() {
    m_uiBalloonActiveQueue.clear();
    for (const BalloonPool* pool : {&m_uiBalloonLeftPool, &m_uiBalloonRightPool}) {
        for (UI::UIBalloon* balloon : *pool) balloon->GetNode()->SetActive(false);
    }
    m_currentBalloonLeftIndex = 0;
    m_currentBalloonRightIndex = 0;
    m_lastSerif.clear();
}

UI::UIBalloon* OmbristSystem::FirstBalloon() const {
    // The front is the balloon that has been on display longest, not the newest.
    return m_uiBalloonActiveQueue.empty() ? nullptr : m_uiBalloonActiveQueue.front().Ptr();
}

void OmbristSystem::OnButtonEnableBackLog() {
    ui::PlayCue("SE_ENTER");
    m_systemAnimator->SetBool("BackLog", true);
}

void OmbristSystem::OnButtonDisableBackLog() {
    ui::PlayCue("SE_CANCEL");
    Vec3 position = m_balloonRectTransform->LocalPosition();
    position.y = m_defaultBalloonContentSizeDelta.y;
    m_balloonRectTransform->SetLocalPosition(position);
    m_systemAnimator->SetBool("BackLog", false);
    KVO_System::UIPausePopup()->OnLogCancelButton();
}

}  // namespace LQM
