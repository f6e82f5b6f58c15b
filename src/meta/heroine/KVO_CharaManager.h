#pragma once

#include <string_view>
#include <vector>

#include "framework/Prelude.h"

namespace engine {
class Material;
}

class KVO_Chara;
class KVO_Chara_DressingContents;
class KVO_Emotion;
struct KVO_List_DressingParam;

/// Owns the one heroine, who is kept across scenes, and dresses her in the items that the worn keys name.
class KVO_CharaManager : public Component {
public:
    static void Describe(Fields<KVO_CharaManager>& a_fields);

    /// Makes her on the first request, fully dressed.
    KVO_Chara* GetChara();
    KVO_Emotion* Emotion() const;

    /// Re-dresses her over some frames, and ends with her idle. The silhouette is always applied.
    Task CoLoad(bool a_isLoadCostume, bool a_isLoadHairStyle, bool a_isLoadGrass);

private:
    using Parts = std::vector<Ref<KVO_Chara_DressingContents>>;

    /// The row of a kind's worn item, if it has one, and the parts of that kind that she has on.
    struct Outfit {
        const KVO_List_DressingParam* m_row;
        Parts* m_parts;
    };

    Outfit Costume();
    Outfit HairStyle();
    Outfit Grass();

    Task CoChange(Outfit a_outfit, bool a_isLoad);
    static void MakeMissingParts(Outfit a_outfit);
    static void DestroyOldParts(Outfit a_outfit);
    void AttachParts(Outfit a_outfit);
    void ApplySilhouette();

    Template m_charaPrefab;
    Ref<Material> m_material;
    Ref<KVO_Chara> m_chara;
    Ref<KVO_Emotion> m_emotion;
    Parts m_dressingContentsList;
    Parts m_hairStyleContentsList;
    Parts m_grassContentsList;
};
