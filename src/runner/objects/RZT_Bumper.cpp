/*
 * Turns a contact into a push along the line from the bumper's centre to the first contact point.
 * Balls and the runner both trigger the animation, but only the runner also gets a cue, a decaying
 * force and a surprised face.
 */
#include "runner/objects/RZT_Bumper.h"

#include "engine/animation/Animator.h"
#include "runner/balls/RZT_Projectile.h"
#include "runner/objects/Course.h"
#include "runner/player/RZT_PlayerChara.h"
#include "ui/Shortcuts.h"

namespace {

constexpr float kSurpriseSeconds = 0.33f;

}  // namespace

void RZT_Bumper::Describe(Fields<RZT_Bumper>& a_fields) {
    a_fields.Add("m_animator", &RZT_Bumper::m_animator).Required();
    a_fields.Add("m_se", &RZT_Bumper::m_se).Names("cue");
    a_fields.Add("m_forceForChara", &RZT_Bumper::m_forceForChara);
    a_fields.Add("m_forceForCharaX", &RZT_Bumper::m_forceForCharaX);
    a_fields.Add("m_forceForCharaUp", &RZT_Bumper::m_forceForCharaUp);
    a_fields.Add("m_forceForCharaDown", &RZT_Bumper::m_forceForCharaDown);
    a_fields.Add("m_decayForChara", &RZT_Bumper::m_decayForChara);
    a_fields.Add("m_forceForProjectile", &RZT_Bumper::m_forceForProjectile);
}

void RZT_Bumper::OnContactBegin(const Contact2D& a_contact) {
    // The direction comes from the first point, so a contact without points cannot be used.
    if (a_contact.m_points.empty()) return;
    const Vec2 away = Normalized(Vec2(a_contact.m_points.front().m_position - GetNode()->WorldPosition()));
    if (auto* ball = course::OwnerOf<RZT_Projectile>(a_contact.m_other)) {
        m_animator->SetTrigger("Active");
        ball->PopUp(away * m_forceForProjectile);
    } else if (auto* chara = course::OwnerOf<RZT_PlayerChara>(a_contact.m_other)) {
        m_animator->SetTrigger("Active");
        ui::PlayCue(m_se);
        // The direction is scaled separately on each axis. With (0.6, 0.8), an x force of 10 and
        // an up force of 20, the push is (6, 16). A level hit takes the down force, but its y of 0
        // cancels that.
        const Vec2 force(m_forceForCharaX, away.y > 0 ? m_forceForCharaUp : m_forceForCharaDown);
        chara->AddBumperForce(away * force, m_decayForChara);
        chara->ChangeFacial(RZT_PlayerChara::Facial::Surprise, kSurpriseSeconds);
    }
}
