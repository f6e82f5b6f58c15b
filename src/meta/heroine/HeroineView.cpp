/*
 * Shows the heroine through a camera instead of moving her. Creation gives her this view's pose
 * table, first pose and default face, and each late update aims the camera again, so it follows
 * the node.
 */
#include "meta/heroine/HeroineView.h"

#include "engine/graphics/Camera.h"
#include "framework/root/KVO_System.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_CharaManager.h"

void HeroineView::Describe(Fields<HeroineView>& a_fields) {
    a_fields.Add("m_camera", &HeroineView::m_camera).Required();
    a_fields.Add("m_charaPose", &HeroineView::m_charaPose).Required();
}

void HeroineView::OnCreate() {
    KVO_Chara* chara = KVO_System::CharaManager()->GetChara();
    chara->SetPose(m_charaPose);
    chara->PlayPose(0);
    chara->SetFaceTex(KVO_Define_CharaFaceTex::Default);
    AimCamera();
}

void HeroineView::AimCamera() {
    constexpr float kLeastScale = 0.01f;
    // A node scaled to zero would otherwise divide by zero below.
    const float scale = std::max(GetNode()->WorldScale().y, kLeastScale);
    const Vec2 feet = GetNode()->WorldPosition();
    Node* camera = m_camera->GetNode();
    // With the node at x 100 and scale 0.5, the camera goes to x -200 and gets a local scale of 4.
    camera->SetWorldPosition({-feet / scale, 0});
    // One division undoes the scale that the camera inherits, the other widens its view.
    camera->SetLocalScale(Vec3(1 / (scale * scale)));
}
