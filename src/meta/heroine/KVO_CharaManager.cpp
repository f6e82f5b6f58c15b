/*
 * Keeps the heroine's parts in step with the saved worn keys. A key gives an item name, the name
 * finds a table row, and the row lists the resources whose parts she should have on. GetChara does
 * this at once when it first makes her; CoLoad does it over several frames, making new parts
 * unseen, removing old ones and then attaching. Parts are recognised by node name throughout.
 */
#include "meta/heroine/KVO_CharaManager.h"

#include "engine/graphics/ArtDrawable.h"
#include "engine/graphics/Material.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_Emotion.h"
#include "meta/heroine/dressing/KVO_Chara_DressingContents.h"
#include "meta/heroine/dressing/WornKeys.h"

namespace {

constexpr int kFramesToSettle = 10;
constexpr int kMaskOff = 0;
constexpr int kMaskOn = 1;

// Null both when the key is not saved and when its item has no row in this table. The result
// points into the table, so it must not outlive it.
template <class Row>
const Row* FindWornRow(const std::vector<Row>& a_table, std::string_view a_wornKey) {
    const KVO_List_UserDataString* worn = KVO_System::UserData()->GetString(a_wornKey);
    if (!worn) return nullptr;
    const auto row = std::ranges::find(a_table, worn->GetValue(), &Row::m_inventoryName);
    return row == a_table.end() ? nullptr : &*row;
}

// For "  hat " the first kept index is 2 and the last is 4, so three characters are copied. A name
// of blanks alone becomes empty.
std::string Trimmed(const std::string& a_name) {
    const size_t first = a_name.find_first_not_of(" \t");
    return first == std::string::npos ? "" : a_name.substr(first, a_name.find_last_not_of(" \t") + 1 - first);
}

std::string NameOf(const KVO_Chara_DressingContents* a_part) {
    return a_part->GetNode()->Name();
}

// The table holds channels from 0 to 255: 255, 51, 0 becomes 1, 0.2, 0. Alpha is always 1.
Color ColorOf(const KVO_List_SilhouetteParam& a_row) {
    const Vec3 color = Vec3(a_row.m_colorR, a_row.m_colorG, a_row.m_colorB) / 255.0f;
    return {color.r, color.g, color.b, 1};
}

}  // namespace

void KVO_CharaManager::Describe(Fields<KVO_CharaManager>& a_fields) {
    a_fields.Add("m_charaPrefab", &KVO_CharaManager::m_charaPrefab).Required();
    a_fields.Add("m_material", &KVO_CharaManager::m_material).Required();
    a_fields.Add("m_emotion", &KVO_CharaManager::m_emotion).Required();
}

KVO_Emotion* KVO_CharaManager::Emotion() const {
    return m_emotion;
}

KVO_Chara* KVO_CharaManager::GetChara() {
    if (m_chara) return m_chara;
    // Stored before any dressing, because AttachParts and ApplySilhouette work on m_chara.
    m_chara = Instantiate<KVO_Chara>(m_charaPrefab);
    m_chara->GetNode()->KeepAcrossScenes();
    m_chara->SetMaterial(m_material);
    for (const Outfit outfit : {Costume(), HairStyle(), Grass()}) {
        // Making parts reads the row, so it needs one; attaching reads only the list, which may be
        // empty.
        if (outfit.m_row) MakeMissingParts(outfit);
        AttachParts(outfit);
    }
    ApplySilhouette();
    return m_chara;
}

KVO_CharaManager::Outfit KVO_CharaManager::Costume() {
    return {FindWornRow(KVO_System::Parameter()->Costume(), WornKeys::kCostume), &m_dressingContentsList};
}

KVO_CharaManager::Outfit KVO_CharaManager::HairStyle() {
    return {FindWornRow(KVO_System::Parameter()->HairStyle(), WornKeys::kHairStyle), &m_hairStyleContentsList};
}

KVO_CharaManager::Outfit KVO_CharaManager::Grass() {
    return {FindWornRow(KVO_System::Parameter()->Grass(), WornKeys::kGrass), &m_grassContentsList};
}

Task KVO_CharaManager::CoLoad(bool a_isLoadCostume, bool a_isLoadHairStyle, bool a_isLoadGrass) {
    // GetChara also makes her if this is the first request, so m_chara can be used directly from
    // here on.
    for (ArtDrawable* mesh : GetChara()->GetNode()->GetAllBelow<ArtDrawable>(Search::IncludeInactive)) {
        mesh->GetNode()->SetActive(true);
    }
    m_chara->SetMaterial(m_material);
    m_chara->SetMotion(KVO_Define_CharaMotion::None);
    for (int frame = 0; frame < kFramesToSettle; ++frame) co_await NextFrame();

    // Each outfit is looked up as its turn comes, so keys changed during the wait above still
    // count.
    co_await CoChange(Costume(), a_isLoadCostume);
    co_await CoChange(HairStyle(), a_isLoadHairStyle);
    co_await CoChange(Grass(), a_isLoadGrass);
    ApplySilhouette();
    co_await NextFrame();
    // The None set earlier lets this through even if she was idle before the change.
    m_chara->SetMotion(KVO_Define_CharaMotion::Idle);
}

Task KVO_CharaManager::CoChange(Outfit a_outfit, bool a_isLoad) {
    // An item with no row leaves her in what she has on.
    if (!a_isLoad || !a_outfit.m_row) {
        // Kept parts are not attached again, but CoLoad has just activated every drawable's node,
        // so their disable tags are refreshed here.
        for (const auto& part : *a_outfit.m_parts) part->RefleshDisableTags();
        co_return;
    }
    MakeMissingParts(a_outfit);
    co_await NextFrame();
    DestroyOldParts(a_outfit);
    AttachParts(a_outfit);
}

// Going from an item with parts body and skirt to one with body and coat makes only the coat here;
// DestroyOldParts then removes the skirt, and the body stays on throughout.
void KVO_CharaManager::MakeMissingParts(Outfit a_outfit) {
    for (const std::string& resource : a_outfit.m_row->m_resources) {
        const Template source(Trimmed(resource));
        if (!source || std::ranges::count(*a_outfit.m_parts, source.Name(), NameOf) > 0) continue;
        Node* node = Instantiate(source);
        // The check above finds existing parts by this name, and so does DestroyOldParts.
        node->SetName(source.Name());
        auto* part = node->Get<KVO_Chara_DressingContents>();
        if (!part) continue;
        node->KeepAcrossScenes();
        node->SetAlpha(0);  // until it is attached, it lies on the floor
        a_outfit.m_parts->emplace_back(part);
    }
}

void KVO_CharaManager::DestroyOldParts(Outfit a_outfit) {
    std::erase_if(*a_outfit.m_parts, [&](KVO_Chara_DressingContents* a_part) {
        if (std::ranges::count(a_outfit.m_row->m_resources, NameOf(a_part), Trimmed) > 0) return false;
        a_part->GetNode()->SetActive(false);  // or it would be drawn over its successor for a frame
        a_part->GetNode()->Destroy();
        return true;
    });
}

void KVO_CharaManager::AttachParts(Outfit a_outfit) {
    for (const auto& part : *a_outfit.m_parts) {
        part->Attach(m_chara, m_material);
        part->GetNode()->SetAlpha(1);
    }
}

// With no row for the worn silhouette, or a type other than the two below, the mask stays as it
// was.
void KVO_CharaManager::ApplySilhouette() {
    const auto* row = FindWornRow(KVO_System::Parameter()->Silhouette(), WornKeys::kSilhouette);
    if (!row) return;
    if (row->m_type == kMaskOff) m_chara->SetSilhouetteMode(false, Color::White());
    if (row->m_type == kMaskOn) m_chara->SetSilhouetteMode(true, ColorOf(*row));
}
