#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/PointerListener.h"
#include "framework/Prelude.h"
#include "framework/tables/CharaDefines.h"
#include "meta/heroine/KVO_CharaPose.h"

namespace engine {
class Animator;
class Drawable;
class Material;
}  // namespace engine

class KVO_Chara_DressingContents;
class KVO_Chara_Face;
class KVO_List_UserDataInventory;

/// The root of a cut-out figure, the heroine's or a runner's: its motions, face, poses, mask and dressing parts.
class KVO_Chara : public Component, public PointerListener {
public:
    struct ColorGroup {
        static void Describe(Fields<ColorGroup>& a_fields);

        std::string m_groupName;
        Color m_color;
    };

    static void Describe(Fields<KVO_Chara>& a_fields);

    /// Attaches the listed dressing parts and applies the colour groups.
    void Setup();
    void SetTapCallback(std::function<void()> a_callback) { m_tapEvent = std::move(a_callback); }

    // The body, and the face by way of its animator.
    engine::Animator* Animator() const;
    /// Asking for the motion last set changes nothing; None always passes, and resets the body.
    void SetMotion(KVO_Define_CharaMotion a_motion);
    void SetEye(KVO_Define_CharaEye a_eye);
    void SetMayu(KVO_Define_CharaMayu a_mayu);
    void SetMouth(KVO_Define_CharaMouth a_mouth);
    void SetFaceTex(KVO_Define_CharaFaceTex a_faceTex);

    // The face parts, directly.
    void SetFaceMayuge(int a_index);
    void SetFaceMatsuge(int a_index);
    void SetFaceMouth(int a_index);
    void SetFaceEyePositionX(float a_x);
    void SetFaceEyePositionY(float a_y);

    // Poses. An index outside the table plays nothing; only NextPose and RandomPose move the current index.
    void SetPose(Asset<KVO_CharaPose> a_charaPose);
    void NextPose();
    /// The index played; -1 when the draw was the current pose, and the next one was played in its place.
    int RandomPose();
    void PlayPose(int a_index, bool a_indexUpdate = false);
    /// Starts the motion afresh even when it is the one last played.
    void PlayPoseForce(int a_index);
    void PlayFace(int a_index);

    // The mask, which covers the whole figure with one colour.
    void SetMaterial(Material* a_material);
    void SetSilhouetteMode(bool a_isEnabled, Color a_color) { SetMaskColor(a_color, a_isEnabled ? 1.0f : 0.0f); }
    void SetMaskColor(Color a_color, float a_maskOn);

    // Worn items, by inventory name. The setters ignore unknown items, and show only once the manager re-dresses her.
    bool IsWaredCostume(const std::string& a_name) const;
    bool IsWaredHairStyle(const std::string& a_name) const;
    bool IsWaredGrass(const std::string& a_name) const;
    bool IsWaredSilhouette(const std::string& a_name) const;
    void SetCostume(const std::string& a_name);
    void SetHairStyle(const std::string& a_name);
    void SetGrass(const std::string& a_name);
    void SetSilhouette(const std::string& a_name);
    KVO_List_UserDataInventory* GetCostume() const;
    KVO_List_UserDataInventory* GetHairStyle() const;
    KVO_List_UserDataInventory* GetGrass() const;
    KVO_List_UserDataInventory* GetSilhouette() const;
    void RefleshCostume() {}

    void OnStart() override;
    void OnUpdate() override;
    void OnClick() override;

private:
    void ApplyColorGroups(const Node& a_root) const;
    void SetFaceParameter(std::string_view a_name, int a_value);
    int PoseCount() const { return m_charaPose ? m_charaPose->Count() : 0; }
    const KVO_CharaPose::Pose* FindPose(int a_index) const;
    void PlayPoseRow(int a_index, bool a_isForced);

    Ref<engine::Animator> m_animMotion;
    Ref<engine::Animator> m_animFacial;
    Ref<Material> m_material;
    std::vector<Ref<Node>> m_disableSilhouetteList;
    Ref<Drawable> m_faceTexShy;
    Ref<Drawable> m_faceTexBlue;
    std::vector<Ref<KVO_Chara_DressingContents>> m_dressingContentsList;
    std::vector<ColorGroup> m_colorGroupList;
    Ref<KVO_Chara_Face> m_face;
    bool m_isStartSetup = false;

    std::function<void()> m_tapEvent;
    KVO_Define_CharaMotion m_lastMotion = KVO_Define_CharaMotion::None;
    Asset<KVO_CharaPose> m_charaPose;
    int m_charaPoseIndex = -1;
    float m_faceTexShyAlphaTarget = 0;
    float m_faceTexBlueAlphaTarget = 0;
    std::string m_poseMotionName;
};
