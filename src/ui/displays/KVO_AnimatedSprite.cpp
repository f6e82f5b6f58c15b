/*
 * Sets the sprite's fill from m_fillAmount on enabling and at each late update; without a sprite
 * on the node it does nothing.
 */
#include "ui/displays/KVO_AnimatedSprite.h"

#include "engine/graphics/Sprite.h"

void KVO_AnimatedSprite::Describe(Fields<KVO_AnimatedSprite>& a_fields) {
    a_fields.Add("m_fillAmount", &KVO_AnimatedSprite::m_fillAmount);
}

void KVO_AnimatedSprite::OnEnable() {
    m_sprite = GetNode()->Get<Sprite>();
    OnLateUpdate();
}

void KVO_AnimatedSprite::OnLateUpdate() {
    if (m_sprite) m_sprite->SetFill(m_fillAmount);
}
