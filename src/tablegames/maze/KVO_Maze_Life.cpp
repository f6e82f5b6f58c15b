/*
 * Draws a character's life as a row of hearts, one slot per 1000 points. InitLife has to come
 * first, since Reflesh does nothing without a character; OnUpdate then redraws the row until
 * DisableUpdate freezes it.
 */
#include "tablegames/maze/KVO_Maze_Life.h"

#include "engine/graphics/Sprite.h"
#include "tablegames/maze/KVO_Maze_CharaBase.h"

namespace {

constexpr int kLifePerHeart = 1000;

}  // namespace

void KVO_Maze_Life::LifeObject::Describe(Fields<LifeObject>& a_fields) {
    a_fields.Add("m_base", &LifeObject::m_base).Required();
    a_fields.Add("m_heart", &LifeObject::m_heart).Required();
}

void KVO_Maze_Life::Describe(Fields<KVO_Maze_Life>& a_fields) {
    a_fields.Add("m_lifeObjectList", &KVO_Maze_Life::m_lifeObjectList);
}

void KVO_Maze_Life::InitLife(KVO_Maze_CharaBase& a_chara) {
    m_chara = &a_chara;
    m_isDisableUpdate = false;
    Reflesh();
}

void KVO_Maze_Life::Reflesh() {
    if (!m_chara) return;
    for (int index = 0; index < std::ssize(m_lifeObjectList); ++index) {
        const LifeObject& slot = m_lifeObjectList[index];
        const bool isShown = index < m_chara->LifeMax() / kLifePerHeart;
        slot.m_base->GetNode()->SetActive(isShown);
        slot.m_heart->GetNode()->SetActive(isShown);
        // With a life of 2500 the slots fill to 1, 1 and 0.5, and later ones clamp to 0. The cast
        // to float keeps the part heart that integer division would drop.
        slot.m_heart->SetFill(Clamp01(static_cast<float>(m_chara->Life() - index * kLifePerHeart) / kLifePerHeart));
    }
}

void KVO_Maze_Life::DisableUpdate() {
    Reflesh();
    m_isDisableUpdate = true;
}

void KVO_Maze_Life::OnUpdate() {
    if (!m_isDisableUpdate) Reflesh();
}
