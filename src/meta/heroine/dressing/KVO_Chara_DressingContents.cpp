/*
 * Hangs a dressing part under a figure and makes its skinned pictures follow the figure's bones,
 * which are matched by node name. OnCreate records the part's nodes and spring chains while they
 * still lie below it. Attach may then move pictures under the figure's bones, hides tagged
 * pictures and settles the springs at the new place. OnDestroy works from the same record.
 */
#include "meta/heroine/dressing/KVO_Chara_DressingContents.h"

#include "engine/graphics/Bone.h"
#include "engine/graphics/SkinnedSprite.h"
#include "framework/util/KVO_TransformExtensions.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/springs/KVO_SpringManager.h"

namespace {

Bone* FindBone(const std::vector<Bone*>& a_bones, const std::string& a_name) {
    const auto found = std::ranges::find(a_bones, a_name, [](Bone* a_bone) { return a_bone->GetNode()->Name(); });
    return found == a_bones.end() ? nullptr : *found;
}

// The node keeps its local values, so it takes up the same place relative to the new parent.
// Attaching again to the same parent changes nothing.
void MoveUnder(Node* a_node, Node* a_parent) {
    if (a_node->Parent() != a_parent) a_node->SetParent(a_parent, Node::Keep::Local);
}

}  // namespace

void KVO_Chara_DressingContents::DressingContentsNode::Describe(Fields<DressingContentsNode>& a_fields) {
    a_fields.Add("m_spriteMeshInstance", &DressingContentsNode::m_spriteMeshInstance).Required();
    a_fields.Add("m_attachBonesListName", &DressingContentsNode::m_attachBonesListName);
    a_fields.Add("m_parentTransformName", &DressingContentsNode::m_parentTransformName);
}

void KVO_Chara_DressingContents::Describe(Fields<KVO_Chara_DressingContents>& a_fields) {
    a_fields.Add("m_chara", &KVO_Chara_DressingContents::m_chara);
    a_fields.Add("m_dressingContents", &KVO_Chara_DressingContents::m_dressingContents);
    a_fields.Add("m_disableTags", &KVO_Chara_DressingContents::m_disableTags);
    a_fields.Add("m_parentTransformName", &KVO_Chara_DressingContents::m_parentTransformName);
}

void KVO_Chara_DressingContents::OnCreate() {
    Record(GetNode());
}

void KVO_Chara_DressingContents::Record(Node* a_node) {
    m_transformArray.emplace_back(a_node);
    for (const auto& component : a_node->Components()) {
        if (auto* chain = dynamic_cast<KVO_SpringManager*>(component.get())) m_springManagerArray.emplace_back(chain);
    }
    for (Node* child : a_node->Children()) Record(child);
}

void KVO_Chara_DressingContents::OnStart() {
    GetNode()->KeepAcrossScenes();
    // Binds to the figure set in the fields, if there is one, and leaves the materials alone.
    Attach(nullptr);
}

void KVO_Chara_DressingContents::OnDestroy() {
    for (Node* node : m_transformArray) {
        // The record also reaches pictures that Bind moved under the figure, which no longer lie
        // below this node.
        if (node) node->Destroy();
    }
    m_transformArray.clear();
}

void KVO_Chara_DressingContents::Attach(KVO_Chara* a_chara, Material* a_material) {
    m_chara = a_chara;
    Attach(a_material);
}

void KVO_Chara_DressingContents::Attach(Material* a_material) {
    if (!m_chara) return;
    Node* figure = m_chara->GetNode();
    Node* parent = m_parentTransformName.empty()
                       ? nullptr
                       : KVO_TransformExtensions::FindRecursively(figure, m_parentTransformName);
    // An empty name, or a null result from the search, hangs the part directly under the figure.
    MoveUnder(GetNode(), parent ? parent : figure);

    if (a_material) {
        for (ArtDrawable* mesh : figure->GetAllBelow<ArtDrawable>(Search::IncludeInactive))
            mesh->SetMaterial(a_material);
    }
    // Collected after the move, so bones below the part itself can be matched too.
    const std::vector<Bone*> bones = figure->GetAllBelow<Bone>(Search::IncludeInactive);
    for (const DressingContentsNode& content : m_dressingContents) Bind(content, bones);
    RefleshDisableTags();
    for (const auto& chain : m_springManagerArray) {
        // The new place is recorded first, because Reset puts each tip on the recorded position.
        chain->UpdateLocalPotision();
        chain->Reset();
    }
}

void KVO_Chara_DressingContents::Bind(const DressingContentsNode& a_content, const std::vector<Bone*>& a_bones) {
    if (const Bone* parent = FindBone(a_bones, a_content.m_parentTransformName)) {
        MoveUnder(a_content.m_spriteMeshInstance->GetNode(), parent->GetNode());
    }
    std::vector<Bone*> followed;
    for (const std::string& name : a_content.m_attachBonesListName) {
        if (Bone* bone = FindBone(a_bones, name)) followed.push_back(bone);
    }
    // Names without a bone are skipped. If none matches, the picture keeps the bones it already
    // has.
    if (!followed.empty()) a_content.m_spriteMeshInstance->SetBones(followed);
}

// This only hides. A picture switched off here is not switched on again when the tags or the part
// change.
void KVO_Chara_DressingContents::RefleshDisableTags() {
    if (!m_chara) return;
    for (ArtDrawable* mesh : m_chara->GetNode()->GetAllBelow<ArtDrawable>(Search::IncludeInactive)) {
        if (std::ranges::count(m_disableTags, mesh->GetNode()->Tag()) > 0) mesh->GetNode()->SetActive(false);
    }
}
