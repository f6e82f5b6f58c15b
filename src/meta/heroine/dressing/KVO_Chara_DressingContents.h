#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace engine {
class Bone;
class Material;
class SkinnedSprite;
}  // namespace engine

class KVO_Chara;
class KVO_SpringManager;

/// The root of a dressing part, such as a costume or a hairstyle, which binds its pictures to a figure's bones.
class KVO_Chara_DressingContents : public Component {
public:
    /// One picture and the bones it follows, by name.
    struct DressingContentsNode {
        static void Describe(Fields<DressingContentsNode>& a_fields);

        Ref<SkinnedSprite> m_spriteMeshInstance;
        std::vector<std::string> m_attachBonesListName;
        std::string m_parentTransformName;
    };

    static void Describe(Fields<KVO_Chara_DressingContents>& a_fields);

    const std::vector<DressingContentsNode>& DressingContents() const { return m_dressingContents; }

    /// A material, if one is given, goes to every picture of the figure.
    void Attach(KVO_Chara* a_chara, Material* a_material);
    void Attach(Material* a_material);
    /// Hides the figure's pictures that bear one of this part's tags.
    void RefleshDisableTags();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Record(Node* a_node);
    static void Bind(const DressingContentsNode& a_content, const std::vector<Bone*>& a_bones);

    Ref<KVO_Chara> m_chara;
    std::vector<DressingContentsNode> m_dressingContents;
    std::vector<std::string> m_disableTags;
    std::string m_parentTransformName;

    // Recorded before the first attachment, which may move nodes out from under this one.
    std::vector<Ref<KVO_SpringManager>> m_springManagerArray;
    std::vector<Ref<Node>> m_transformArray;
};
