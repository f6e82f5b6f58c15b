/*
 * Builds a course by swapping marker tiles for objects, and later breaks tiles in a given area.
 * CreateNormal and CreateHard first show the parts for their difficulty and then scan the maps, so
 * the order decides which maps are built. The scan also gathers the maps that have a collider, and
 * DestroyTile searches only those. Setup has to supply the tile table before a tile can be broken.
 */
#include "runner/stage/RZT_StageStructure.h"

#include "engine/graphics/TileMap.h"
#include "engine/physics/TileMapCollider.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "runner/objects/RZT_RainbowArch.h"

namespace {

constexpr int kFirstArchOrder = 1900;

void ReplaceTile(TileMap& a_map, Vec2i a_cell, const RZT_List_ItemParamData& a_items) {
    const Tile* tile = a_map.TileAt(a_cell);
    if (!tile) return;
    const auto item = std::ranges::find(a_items.list, tile->m_name, &RZT_List_ItemParam::m_tileName);
    if (item == a_items.list.end()) return;

    a_map.RemoveTile(a_cell);
    // The object stands at the cell's lower corner: with cells of 2 by 2, cell (3, -1) gives (6,
    // -2).
    Node* object = Instantiate(item->m_prefab, Vec3(a_map.CellSize() * Vec2(a_cell), 0));
    object->SetActive(true);
    object->Broadcast("SetValue", item->m_value);
    object->Broadcast("SetValue2", item->m_value2);
}

}  // namespace

void RZT_StageStructure::Describe(Fields<RZT_StageStructure>& a_fields) {
    a_fields.Add("m_common", &RZT_StageStructure::m_common);
    a_fields.Add("m_normal", &RZT_StageStructure::m_normal);
    a_fields.Add("m_hard", &RZT_StageStructure::m_hard);
}

void RZT_StageStructure::CreateNormal(const RZT_List_ItemParamData& a_itemParam) {
    ShowParts(false);
    CreateStructure(a_itemParam);
}

void RZT_StageStructure::CreateHard(const RZT_List_ItemParamData& a_itemParam) {
    ShowParts(true);
    CreateStructure(a_itemParam);
}

void RZT_StageStructure::ShowParts(bool a_isHard) {
    if (m_common) m_common->SetActive(true);
    if (m_normal) m_normal->SetActive(!a_isHard);
    if (m_hard) m_hard->SetActive(a_isHard);
}

void RZT_StageStructure::CreateStructure(const RZT_List_ItemParamData& a_itemParam) {
    for (TileMap* map : GetNode()->GetAllBelow<TileMap>()) {
        for (int y = map->FirstCell().y; y <= map->LastCell().y; ++y) {
            for (int x = map->FirstCell().x; x <= map->LastCell().x; ++x) ReplaceTile(*map, {x, y}, a_itemParam);
        }
        if (map->GetNode()->Get<TileMapCollider>()) m_colliderTilemapList.emplace_back(map);
    }
    SetupRainbowArch();
}

void RZT_StageStructure::SetupRainbowArch() {
    int order = kFirstArchOrder;
    // Each arch gets an order of its own, 1900, 1901 and so on, so that no two share one.
    for (RZT_RainbowArch* arch : TheWorld().FindAll<RZT_RainbowArch>()) arch->SetRendererSortingOrder(order++);
}

void RZT_StageStructure::DestroyTile(float a_start_x, float a_start_y, float a_end_x, float a_end_y) {
    for (TileMap* map : m_colliderTilemapList) {
        // One step is one cell. From -4 to 4 with cells one unit wide, nine columns are tried, as
        // both ends count.
        for (float y = a_start_y; y <= a_end_y; y += map->CellSize().y) {
            for (float x = a_start_x; x <= a_end_x; x += map->CellSize().x) BreakTileAt(*map, {x, y});
        }
    }
}

void RZT_StageStructure::BreakTileAt(TileMap& a_map, Vec2 a_point) const {
    // Rounds down and not towards zero, so that -0.5 falls in cell -1 and not in cell 0.
    const Vec2i cell(glm::floor(a_point / a_map.CellSize()));
    const Tile* tile = a_map.TileAt(cell);
    if (!tile) return;
    const bool isBreakable = std::ranges::any_of(m_tileParamData->list, [tile](const RZT_List_TileParam& a_row) {
        return a_row.m_isBreakable && a_row.m_tileName == tile->m_name;
    });
    if (!isBreakable) return;
    a_map.RemoveTile(cell);
    KVO_System::Particle()->Play("FX_broken", Vec3(a_point, 0));
}
