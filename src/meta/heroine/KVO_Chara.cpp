/*
 * Drives the figure's body motions, face and mask. Most requests only leave a value for something
 * else to act on: motions become animator parameters, face textures become alpha targets that
 * OnUpdate eases towards, and the mask goes into the material. Setup attaches the listed parts
 * before it applies the colour groups. A mask request made before there is a material is dropped.
 */
#include "meta/heroine/KVO_Chara.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "meta/heroine/dressing/KVO_Chara_DressingContents.h"
#include "meta/heroine/dressing/RZT_CharaParts.h"
#include "meta/heroine/face/KVO_Chara_Face.h"

namespace {

constexpr float kOverlayEasingRate = 4;
constexpr float kSlightBlush = 0.75f;
constexpr float kRankOfFullBlush = 100;

// Covers a share of the remaining gap each frame, so the fade slows as it nears the target: at 60
// frames a second the share is 4/60, about a fifteenth. The tint is reset to white.
void EaseOverlay(Drawable* a_overlay, float a_target) {
    if (!a_overlay) return;
    const float alpha = Lerp(a_overlay->GetColor().a, a_target, Clock::Delta() * kOverlayEasingRate);
    a_overlay->SetColor(Color::White().WithAlpha(alpha));
}

}  // namespace

void KVO_Chara::ColorGroup::Describe(Fields<ColorGroup>& a_fields) {
    a_fields.Add("m_groupName", &ColorGroup::m_groupName);
    a_fields.Add("m_color", &ColorGroup::m_color);
}

void KVO_Chara::Describe(Fields<KVO_Chara>& a_fields) {
    a_fields.Add("m_animMotion", &KVO_Chara::m_animMotion);
    a_fields.Add("m_animFacial", &KVO_Chara::m_animFacial);
    a_fields.Add("m_material", &KVO_Chara::m_material);
    a_fields.Add("m_disableSilhouetteList", &KVO_Chara::m_disableSilhouetteList);
    a_fields.Add("m_faceTexShy", &KVO_Chara::m_faceTexShy);
    a_fields.Add("m_faceTexBlue", &KVO_Chara::m_faceTexBlue);
    a_fields.Add("m_dressingContentsList", &KVO_Chara::m_dressingContentsList);
    a_fields.Add("m_colorGroupList", &KVO_Chara::m_colorGroupList);
    a_fields.Add("m_face", &KVO_Chara::m_face);
    a_fields.Add("m_isStartSetup", &KVO_Chara::m_isStartSetup);
}

void KVO_Chara::OnStart() {
    GetNode()->KeepAcrossScenes();
    // Without the flag, the listed parts stay unattached until an owner calls Setup.
    if (m_isStartSetup) Setup();
}

void KVO_Chara::OnUpdate() {
    EaseOverlay(m_faceTexShy, m_faceTexShyAlphaTarget);
    EaseOverlay(m_faceTexBlue, m_faceTexBlueAlphaTarget);
}

void KVO_Chara::OnClick() {
    if (m_tapEvent) m_tapEvent();
}

void KVO_Chara::Setup() {
    for (const auto& part : m_dressingContentsList) part->Attach(this, m_material);
    ApplyColorGroups(*GetNode());
    for (const auto& part : m_dressingContentsList) ApplyColorGroups(*part->GetNode());
}

void KVO_Chara::ApplyColorGroups(const Node& a_root) const {
    for (RZT_CharaParts* part : a_root.GetAllBelow<RZT_CharaParts>()) {
        // The first group of that name wins; a part whose group is not listed keeps the colour it
        // has.
        const auto group = std::ranges::find(m_colorGroupList, part->ColorGroupName(), &ColorGroup::m_groupName);
        if (group != m_colorGroupList.end()) part->SetColor(group->m_color);
    }
}

engine::Animator* KVO_Chara::Animator() const {
    return m_animMotion;
}

void KVO_Chara::SetMotion(KVO_Define_CharaMotion a_motion) {
    // Idle asked for twice reaches the animator once. Idle, None, Idle reaches it three times,
    // because None also replaces the remembered motion.
    if (a_motion != KVO_Define_CharaMotion::None && a_motion == m_lastMotion) return;
    m_animMotion->SetInt("Type", static_cast<int>(a_motion));
    m_animMotion->SetTrigger("Action");
    m_lastMotion = a_motion;
}

void KVO_Chara::SetEye(KVO_Define_CharaEye a_eye) {
    SetFaceParameter("Eye", static_cast<int>(a_eye));
}

void KVO_Chara::SetMayu(KVO_Define_CharaMayu a_mayu) {
    SetFaceParameter("Mayu", static_cast<int>(a_mayu));
}

void KVO_Chara::SetMouth(KVO_Define_CharaMouth a_mouth) {
    SetFaceParameter("Mouth", static_cast<int>(a_mouth));
}

void KVO_Chara::SetFaceParameter(std::string_view a_name, int a_value) {
    // Here -1 means "leave this feature alone". PlayFace does need to write -1, so it goes to the
    // animator directly.
    if (a_value != -1 && m_animFacial) m_animFacial->SetInt(a_name, a_value);
}

void KVO_Chara::SetFaceTex(KVO_Define_CharaFaceTex a_faceTex) {
    using enum KVO_Define_CharaFaceTex;
    switch (a_faceTex) {
        case Default:
            // Rank 40 gives a target of 0.4; the cast keeps the division from truncating it to 0.
            // The rank is read only here, so a later change shows at the next call.
            m_faceTexShyAlphaTarget = static_cast<float>(KVO_System::UserData()->GetRank()) / kRankOfFullBlush;
            break;
        case Disable:
        case Blue: m_faceTexShyAlphaTarget = 0; break;
        case Shy_S: m_faceTexShyAlphaTarget = kSlightBlush; break;
        case Shy_L: m_faceTexShyAlphaTarget = 1; break;
        // An unlisted value leaves both targets as they were.
        default: return;
    }
    // Every accepted choice sets both targets, so the blue overlay fades out as soon as another
    // face is chosen.
    m_faceTexBlueAlphaTarget = a_faceTex == Blue ? 1.0f : 0.0f;
}

void KVO_Chara::SetFaceMayuge(int a_index) {
    m_face->SetMayuge(a_index);
}

void KVO_Chara::SetFaceMatsuge(int a_index) {
    m_face->SetMatsuge(a_index);
}

void KVO_Chara::SetFaceMouth(int a_index) {
    m_face->SetMouth(a_index);
}

void KVO_Chara::SetFaceEyePositionX(float a_x) {
    m_face->SetEyePositionX(a_x);
}

void KVO_Chara::SetFaceEyePositionY(float a_y) {
    m_face->SetEyePositionY(a_y);
}

void KVO_Chara::SetMaterial(Material* a_material) {
    m_material = a_material;
}

void KVO_Chara::SetMaskColor(Color a_color, float a_maskOn) {
    // Returning here also leaves the listed nodes as they are, so they never disagree with a mask
    // that was not written.
    if (!m_material) return;
    m_material->SetColor("_MaskColor", a_color);
    m_material->SetFloat("_MaskOn", a_maskOn);
    for (Node* node : m_disableSilhouetteList) {
        // Only a value of exactly 0 shows these nodes; a partial mask such as 0.5 hides them too.
        if (node) node->SetActive(a_maskOn == 0);
    }
}
