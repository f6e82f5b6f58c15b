#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

/// An item that the heroine wears, and the templates of its parts.
struct KVO_List_DressingParam {
    static void Describe(engine::Fields<KVO_List_DressingParam>& a_fields);

    int id = 0;
    std::string m_inventoryName;
    std::vector<std::string> m_resources;
};

using KVO_List_CostumeParam = KVO_List_DressingParam;
using KVO_List_HairStyleParam = KVO_List_DressingParam;
using KVO_List_GrassParam = KVO_List_DressingParam;

/// An item that draws the heroine in one flat colour.
struct KVO_List_SilhouetteParam {
    static void Describe(engine::Fields<KVO_List_SilhouetteParam>& a_fields);

    int id = 0;
    std::string m_inventoryName;
    int m_type = 0;    // 0: mask off, 1: mask on
    int m_colorR = 0;  // 0..255
    int m_colorG = 0;
    int m_colorB = 0;
};

/// One page of the heroine's profile.
struct KVO_List_ProfileParam {
    static void Describe(engine::Fields<KVO_List_ProfileParam>& a_fields);

    int id = 0;
    std::string item0_subtitleKey;
    std::string item0_messageKey;
    std::string item1_subtitleKey;
    std::string item1_messageKey;
    std::string item2_subtitleKey;
    std::string item2_messageKey;
    std::string comment_subtitleKey;
    std::string comment_messageKey;
    std::string release_inventory;  // the item that opens the page
};
