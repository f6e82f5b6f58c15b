/*
 * Gives a pickup's effect to the runner, on touch or through ForceGet, and flies stars to the HUD.
 * Give sends boards straight to the runner and stars to Out, which moves the node under the UI
 * camera and starts the flight that OnStep advances. Arrive ends the flight and Count books the
 * star. m_isUpdate follows the activation zone until Out sets m_isOut; from then on the flight
 * keeps it on.
 */
#include "runner/objects/RZT_Item.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Collider2D.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "framework/util/KVO_Interp.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/objects/Course.h"
#include "runner/player/RZT_PlayerChara.h"
#include "ui/Shortcuts.h"

namespace {

constexpr Vec2 kHudSize{648, 1152};
constexpr float kRainbowFaceSeconds = 1.5f;

// Walks the whole subtree, so a star's children change layer along with it.
void MoveToLayer(Node& a_node, int a_layer) {
    a_node.SetLayer(a_layer);
    for (Node* child : a_node.Children()) MoveToLayer(*child, a_layer);
}

}  // namespace

void RZT_Item::Describe(Fields<RZT_Item>& a_fields) {
    a_fields.Add("m_type", &RZT_Item::m_type);
    a_fields.Add("m_value", &RZT_Item::m_value);
    a_fields.Add("m_effect", &RZT_Item::m_effect).Names("effect");
    a_fields.Add("m_se", &RZT_Item::m_se).Names("cue");
    a_fields.Add("m_animator", &RZT_Item::m_animator);
    a_fields.Add("m_animationName", &RZT_Item::m_animationName);
    a_fields.Add("m_col", &RZT_Item::m_col);
    a_fields.Add("m_outSpeed", &RZT_Item::m_outSpeed);
    a_fields.Add("m_outEndDistance", &RZT_Item::m_outEndDistance);
    a_fields.Add("m_outHeightMax", &RZT_Item::m_outHeightMax);
    a_fields.Add("m_outHeightMin", &RZT_Item::m_outHeightMin);
    a_fields.Add("m_outStartScale", &RZT_Item::m_outStartScale);
    a_fields.Add("m_outEndScale", &RZT_Item::m_outEndScale);
    a_fields.Add("m_outActiveObject", &RZT_Item::m_outActiveObject);
    a_fields.Add("m_activer", &RZT_Item::m_activer);
    a_fields.Method("SetValue", &RZT_Item::SetValue);
}

// Out puts flying items below the UI camera, which is why the search starts there. Call it before
// IsSuccessGame turns true, as Count does nothing after that; the same check keeps these stars
// from counting again when they land.
void RZT_Item::CountAllFlying() {
    for (RZT_Item* item : RZT_VelkorSystem::UICamera()->GetNode()->GetAllBelow<RZT_Item>()) item->Count();
}

void RZT_Item::OnCreate() {
    // Out accepts a pickup that still has no collider after this.
    if (!m_col) m_col = GetNode()->Get<Collider2D>();
}

void RZT_Item::OnOverlapBegin(Collider2D& a_other) {
    if (course::IsActivationZone(a_other)) m_isUpdate = true;
    auto* chara = course::OwnerOf<RZT_PlayerChara>(a_other);
    // m_isOut bars a second pickup of a flying star. Give doesn't call Out for boards, so a board
    // acts again on each new overlap.
    if (!chara || chara->IsDead() || m_isOut) return;

    PlayEffectAndSound();
    if (!m_animationName.empty()) m_animator->SetTrigger(m_animationName);
    Give(chara, chara->BodyTransform());
    // ChangeFacial ignores this while an earlier face is still held.
    if (m_type == Type::STAR_RAINBOW) chara->ChangeFacial(RZT_PlayerChara::Facial::RainbowStar, kRainbowFaceSeconds);
}

void RZT_Item::OnOverlapEnd(Collider2D& a_other) {
    if (course::IsActivationZone(a_other) && !m_isOut) m_isUpdate = false;
}

void RZT_Item::ForceGet() {
    GetNode()->SetActive(true);
    PlayEffectAndSound();
    Give(RZT_VelkorSystem::PlayerChara(), GetNode());
}

void RZT_Item::PlayEffectAndSound() const {
    if (!m_effect.empty()) KVO_System::Particle()->Play(m_effect, GetNode()->WorldPosition());
    ui::PlayCue(m_se);
}

// A touched star starts from the runner's body, a forced one from its own node. Rainbow slots
// count from 1 in the data and from 0 in the hub, so value 3 goes to target 2.
void RZT_Item::Give(RZT_PlayerChara* a_chara, const Node* a_flightStart) {
    switch (m_type) {
        case Type::STAR: return Out(a_flightStart, RZT_VelkorSystem::UIStarTarget());
        case Type::STAR_RAINBOW: return Out(a_flightStart, RZT_VelkorSystem::GetRainbowStarTarget(m_value - 1));
        case Type::SPEED_BOARD: return a_chara->SpeedUp(m_value, true);
        case Type::STOP_BOARD: return a_chara->Stop(m_value);
        case Type::NONE: return;
    }
}

void RZT_Item::Out(const Node* a_startTransform, Node* a_endTransform) {
    if (m_col) m_col->SetEnabled(false);
    m_outTarget = a_endTransform;

    Node* node = GetNode();
    const Vec2 onScreen = RZT_VelkorSystem::StageCamera()->WorldToScreen(a_startTransform->WorldPosition());
    node->SetParent(RZT_VelkorSystem::UICamera()->GetNode());
    // Screen position becomes a HUD offset from the centre: a point at a quarter of the width and
    // half the height gives ((0.25 - 0.5) * 648, 0) = (-162, 0). It is local to the UI camera, so
    // SetParent has to come first.
    node->SetLocalPosition(Vec3((onScreen / Screen::Size() - 0.5f) * kHudSize, 0));
    node->SetLocalScale(Vec3(m_outStartScale));
    MoveToLayer(*node, Layers::Find("UI"));
    if (m_outActiveObject) {
        m_outActiveObject->SetActive(true);
        // Cancels the scale just set on the pickup for a direct child: 0.5 on the parent and 2 on
        // the child make 1. The start scale must not be 0 here.
        m_outActiveObject->SetLocalScale(Vec3(1 / m_outStartScale));
    }

    m_outStartPotision = node->WorldPosition();
    m_outHeight = Random::Range(m_outHeightMin, m_outHeightMax);
    m_outProgress = 0;
    // ForceGet can launch a star that has not met the activation zone, so the flight switches its
    // own updates on.
    m_isUpdate = true;
    m_isOut = true;
}

void RZT_Item::OnStep() {
    if (!m_isUpdate || !m_isOut) return;
    m_outProgress += Clock::Delta() * m_outSpeed;
    if (m_outProgress >= 1) return Arrive();

    // The target's position is read again at each step, so the path follows a HUD node that moves.
    // The sine adds the arc: nothing at progress 0, the full m_outHeight at 0.5, and nothing again
    // at 1.
    const Vec3 onLine = Lerp(m_outStartPotision, m_outTarget->WorldPosition(), KVO_Interp::EaseInOut(m_outProgress));
    GetNode()->SetWorldPosition(onLine + Vec3(0, std::sin(m_outProgress * kPi) * m_outHeight, 0));
    GetNode()->SetLocalScale(Vec3(Lerp(m_outStartScale, m_outEndScale, KVO_Interp::EaseIn(m_outProgress))));
}

void RZT_Item::Arrive() {
    if (m_activer) m_activer->SetActive(false);
    GetNode()->SetActive(false);
    Count();
}

void RZT_Item::Count() const {
    // From the goal on the score is booked, and the tally must show that score.
    if (KVO_System::GlobalCommand()->IsSuccessGame()) return;
    if (m_type == Type::STAR_RAINBOW) {
        RZT_VelkorSystem::SetRainbowStar(m_value - 1);
    } else if (m_type == Type::STAR) {
        RZT_VelkorSystem::SetStarCount(RZT_VelkorSystem::StarCount() + 1);
        KVO_System::UserData()->AddStarCount(1);
    }
}
