#pragma once

#include <string>

#include "framework/Prelude.h"

/// The object that stands in the place of a tile, and the two values that it is sent.
struct RZT_List_ItemParam {
    static void Describe(Fields<RZT_List_ItemParam>& a_fields) {
        a_fields.Add("m_tileName", &RZT_List_ItemParam::m_tileName);
        a_fields.Add("m_prefab", &RZT_List_ItemParam::m_prefab).Required();
        a_fields.Add("m_value", &RZT_List_ItemParam::m_value);
        a_fields.Add("m_value2", &RZT_List_ItemParam::m_value2);
    }

    std::string m_tileName;
    Template m_prefab;
    int m_value = 0;
    int m_value2 = 0;
};

/// Whether lightning breaks a tile.
struct RZT_List_TileParam {
    static void Describe(Fields<RZT_List_TileParam>& a_fields) {
        a_fields.Add("m_tileName", &RZT_List_TileParam::m_tileName);
        a_fields.Add("m_isBreakable", &RZT_List_TileParam::m_isBreakable);
    }

    std::string m_tileName;
    bool m_isBreakable = false;
};

using RZT_List_ItemParamData = Table<RZT_List_ItemParam>;
using RZT_List_TileParamData = Table<RZT_List_TileParam>;
