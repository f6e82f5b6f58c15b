#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "runner/stage/TileTables.h"

namespace engine {
class TileMap;
}

/// The root of a course: turns the marker tiles of its maps into objects, and breaks tiles for the lightning.
class RZT_StageStructure : public Component {
public:
    static void Describe(Fields<RZT_StageStructure>& a_fields);

    Node* Common() const { return m_common; }
    Node* Normal() const { return m_normal; }
    Node* Hard() const { return m_hard; }

    void Setup(Asset<RZT_List_TileParamData> a_tileParamData) { m_tileParamData = std::move(a_tileParamData); }
    void CreateNormal(const RZT_List_ItemParamData& a_itemParam);
    void CreateHard(const RZT_List_ItemParamData& a_itemParam);
    /// Builds every active map.
    void CreateStructure(const RZT_List_ItemParamData& a_itemParam);
    void SetupRainbowArch();
    /// Breaks the breakable tiles in a rectangle of the world.
    void DestroyTile(float a_start_x, float a_start_y, float a_end_x, float a_end_y);

private:
    void ShowParts(bool a_isHard);
    void BreakTileAt(TileMap& a_map, Vec2 a_point) const;

    Ref<Node> m_common;
    Ref<Node> m_normal;
    Ref<Node> m_hard;
    Asset<RZT_List_TileParamData> m_tileParamData;
    std::vector<Ref<TileMap>> m_colliderTilemapList;
};
