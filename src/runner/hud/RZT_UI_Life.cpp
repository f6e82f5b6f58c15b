/*
 * Compares the runner's life with the last value shown and sends triggers to the hearts that
 * changed. OnUpdate sets the row up once after each enabling, then calls Refresh only on a change.
 * Hearts are numbered from 0, so the last full one is life - 1.
 */
#include "runner/hud/RZT_UI_Life.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Grid.h"
#include "runner/camera/RZT_Shaker.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"

void RZT_UI_Life::Describe(Fields<RZT_UI_Life>& a_fields) {
    a_fields.Add("m_lifeList", &RZT_UI_Life::m_lifeList);
    a_fields.Add("m_shaker", &RZT_UI_Life::m_shaker);
    a_fields.Add("m_grid", &RZT_UI_Life::m_grid);
}

void RZT_UI_Life::LifeNode::Describe(Fields<LifeNode>& a_fields) {
    a_fields.Add("m_root", &LifeNode::m_root).Required();
    a_fields.Add("m_lifeObject", &LifeNode::m_lifeObject);
    a_fields.Add("m_anim", &LifeNode::m_anim).Required();
}

void RZT_UI_Life::OnUpdate() {
    if (!m_playerChara) m_playerChara = RZT_VelkorSystem::PlayerChara();
    if (!m_playerChara) return;
    if (!std::exchange(m_isSetup, true)) {
        m_lastLife = m_playerChara->LifeScore();
        // With 2 of 3 lives, only heart 2 starts blank.
        for (int heart = m_lastLife; heart < m_playerChara->LifeMax(); ++heart) Fire(heart, "Blank");
        // m_lastLife already equals the life here, so this shows the slots and starts the beat
        // without damage or cure.
        Refresh();
    } else if (m_playerChara->LifeScore() != m_lastLife) {
        Refresh();
    }
}

void RZT_UI_Life::ShowSlots() {
    int heart = 0;
    for (const LifeNode& slot : m_lifeList) slot.m_root->SetActive(heart++ < m_playerChara->LifeMax());
    if (m_grid) m_grid->Arrange();
}

void RZT_UI_Life::Refresh() {
    ShowSlots();
    const int life = m_playerChara->LifeScore();
    // Falling from 3 to 1 damages hearts 1 and 2.
    for (int lost = life; lost < m_lastLife; ++lost) Fire(lost, "Damage");
    if (life < m_lastLife && m_shaker) m_shaker->Shake();
    for (int gained = m_lastLife; gained < life; ++gained) {
        // The heart that was beating has to calm down before the next one fills, as only the last
        // may beat.
        Fire(gained - 1, "Idle");
        Fire(gained, "Cure");
    }
    // At zero life the index is -1, which Fire ignores.
    Fire(life - 1, life == 1 ? "Blinking2" : "Blinking");
    m_lastLife = life;
}

void RZT_UI_Life::Fire(int a_heart, std::string_view a_trigger) {
    if (a_heart >= 0 && a_heart < std::ssize(m_lifeList)) m_lifeList[a_heart].m_anim->SetTrigger(a_trigger);
}
