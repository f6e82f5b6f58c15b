/*
 * Sends each ball that touches the whirlwind off with a random velocity and ignores other
 * colliders.
 */
#include "runner/weather/RZT_Tornaid.h"

#include "engine/physics/Collider2D.h"
#include "runner/balls/RZT_Projectile.h"
#include "runner/objects/Course.h"

void RZT_Tornaid::Describe(Fields<RZT_Tornaid>& a_fields) {
    a_fields.Add("m_popUpVelocityMin", &RZT_Tornaid::m_popUpVelocityMin);
    a_fields.Add("m_popUpVelocityMax", &RZT_Tornaid::m_popUpVelocityMax);
}

void RZT_Tornaid::OnOverlapBegin(Collider2D& a_other) {
    auto* ball = course::OwnerOf<RZT_Projectile>(a_other);
    if (!ball) return;
    // The two axes are drawn apart: limits of (-2, 5) and (2, 9) can give (1, 6).
    ball->PopUp({Random::Range(m_popUpVelocityMin.x, m_popUpVelocityMax.x),
                 Random::Range(m_popUpVelocityMin.y, m_popUpVelocityMax.y)});
}
